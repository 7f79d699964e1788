# The titles list's boleto run and a complementary boleto played through tulva-host on seed
# "boleto_titulos", in a database of their own (the seed's payers and banks are other roads' keys).
tulva_test(boletos_host_test SOURCES BoletosHostTest.cpp LIBS tulva_host tulva_frame)
add_dependencies(boletos_host_test tulvafin tulva-host)
target_compile_definitions(boletos_host_test PRIVATE TULVA_HOST="$<TARGET_FILE:tulva-host>")
