// file-system service
