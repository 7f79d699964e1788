tulva_test(windows_data_test SOURCES DBGridTest.cpp MarcasTest.cpp ListaDetalheTest.cpp DBControlsTest.cpp DetailGridTest.cpp LIBS tulva_frame)
