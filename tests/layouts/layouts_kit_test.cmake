# The layouts' kit (src/layouts/base/): its text forms, nested routines and rules as tables, the
# position tables placed on a real job, the form-number reservation on real PostgreSQL (two
# sessions at once), the job and its unit, the printed server time; the continuation pages on
# small row lists and the browser's list clausula_in read as numbers; the observations' wrap and
# start line, the ICMS summary, the state registration formatted by the database, the host's
# printer; the pieces of the amount in words, the pauta fiscal and NCM grids over a note's rows, the computed pauta, the
# producer line and the driver of the load.
tulva_test(layouts_kit_test
           SOURCES KitLeiauteTest.cpp TrabalhoImpressaoTest.cpp ContinuacaoTest.cpp ObservacoesResumoTest.cpp
                   ListasNotaTest.cpp
           LIBS tulva_layouts_base)
