# {GUID}: My\ Game, world My Game
# Debug arguments: -data_path ../ -console_command "world_load \"My Game\""
TARGET = My\ Game
SDK = ../
CXXFLAGS += -I"../include"  -DCORVANE_DOUBLE -DCORVANE_DOUBLE_PRECISION=1 -DCORVANE_DOUBLE
LDLIBS += -L../bin -lCorvane_double_x64

SRCS =\
	main.cpp

OBJS = $(SRCS:.cpp=.o)

all: $(TARGET)

$(TARGET): $(OBJS)
	$(CXX) $(LDFLAGS) -o "$@" $(OBJS) $(LDLIBS)
