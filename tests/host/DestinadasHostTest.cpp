// The destined documents through the host: on tulvafat's entry-note console, company 81's two
// authorised NF-e 14161 and 14162 of 17 days ago found on "Importação XML", marked by "Selecionar
// Todos", manifested as "Confirmação da Operação" through the manifest dialog and their XML
// downloaded, against the package stand-ins: each key's event and its document (14162's export
// failing) stored.
#include "NotasEntradaHost.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// Sets up company 81's service parameters, returns the two documents to their untouched state,
// plays the console roteiro and compares four rows with a table of expected values. Two of those
// rows, 14163 and 14164, lie outside the search and show that nothing else was touched. The
// outcome is read first, then the data is cleaned up, and the assertions come last, so a failed
// run leaves the database as ready for the next as a good one.
TEST(DestinadasHost, TwoDestinedNfeAreManifestedAndDownloadedFromTheConsole)
{
    auto banco = test::TestDatabase::instance().connect();
    test::PreparaRoteiroEntrada(*banco, false);
    test::SemeiaSeFaltar(*banco, "destinadas_nota_entrada",
                         QStringLiteral("SELECT count(*) FROM tulva_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 14161"));
    // Clears a row that an interrupted run may have left, so that the insert gives the company
    // exactly one set of parameters.
    banco->execute(QStringLiteral("DELETE FROM tulva_nfe.parametros WHERE codigo_empresa = 81"));
    banco->execute(QStringLiteral("INSERT INTO tulva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha, "
                                  "edoc_delimitador) VALUES (81, '127.0.0.1', '8095', 'FRIGO81', 'entrada81', 'senha-da-vez', '|')"));
    // Run both before and after the host. The deletes find the access keys through the two seeded
    // rows, which are only updated, never removed, so the seed has to be in place first.
    const char* const limpa[] = {
        "DELETE FROM tulva_nfe.historico_manifesto WHERE chave_acesso IN (SELECT chave FROM tulva_fis.mde_consultaretorno "
        "WHERE id_mdeconsultaretorno IN (14161, 14162))",
        "DELETE FROM tulva_fis.mde_xmlnfe WHERE chave IN (SELECT chave FROM tulva_fis.mde_consultaretorno "
        "WHERE id_mdeconsultaretorno IN (14161, 14162))",
        "UPDATE tulva_fis.mde_consultaretorno SET xml_download = 'N', xml_exportado = 'N' WHERE id_mdeconsultaretorno IN (14161, 14162)",
    };
    for (const char* sql : limpa) banco->execute(QString::fromLatin1(sql));

    // The seed's documents were issued 17 days ago.
    const QString dia = QDate::currentDate().addDays(-17).toString(QStringLiteral("dd/MM/yyyy"));
    const test::HostRun run = test::RodaConsole(QStringLiteral("wait F_Nota_Entrada_Novo\n"
                                                               "type pgPrincipal Importação XML\n"
                                                               "type cxDataInicial %1\n"
                                                               "type cxDataFinal %1\n"
                                                               "type ComboCampo Documento\n"
                                                               "type ComboOperador <\n"
                                                               "type Word_Search 14163\n"
                                                               "click btnLocaliza\n"
                                                               "click b_SelecionarTodos\n"
                                                               "click b_mde\n"
                                                               "wait F_Notas_Destinadas_Mde\n"
                                                               "type F_Notas_Destinadas_Mde/ComboBox1 Confirmação da Operação\n"
                                                               "click F_Notas_Destinadas_Mde/SpeedButton2\n"
                                                               "gone F_Notas_Destinadas_Mde\n"
                                                               "click b_download\n"
                                                               "click F_Nota_Entrada_Novo/B_Sair\n")
                                                    .arg(dia));
    // Must run before the second clean-up, which deletes the events and documents counted here and
    // sets the flags back to N. Without events string_agg returns NULL, which toString() turns
    // into the empty text expected for the last two rows.
    const platform::Result r = banco->exec(QStringLiteral(R"(
        SELECT m.id_mdeconsultaretorno, m.xml_download, m.xml_exportado,
               (SELECT string_agg(h.evento || '/' || h.webservice_retorno, ',') FROM tulva_nfe.historico_manifesto h
                 WHERE h.chave_acesso = m.chave),
               (SELECT count(*) FROM tulva_fis.mde_xmlnfe x WHERE x.chave = m.chave)
          FROM tulva_fis.mde_consultaretorno m
         WHERE m.id_mdeconsultaretorno IN (14161, 14162, 14163, 14164)
         ORDER BY m.id_mdeconsultaretorno)"));
    // Placed ahead of the assertions because a failing ASSERT returns at once and would leave the
    // events and the parameters behind.
    for (const char* sql : limpa) banco->execute(QString::fromLatin1(sql));
    banco->execute(QStringLiteral("DELETE FROM tulva_nfe.parametros WHERE codigo_empresa = 81"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    ASSERT_EQ(r.rowCount(), 4);
    // Entries match the query's rows by position, thanks to its ORDER BY. The comma in
    // "1/AUTORIZADA," belongs to the stored reply, as string_agg puts its separator only between
    // entries; two events would read "1/AUTORIZADA,,1/AUTORIZADA,". The second entry, 14162, is
    // downloaded and has its document stored, yet stays N for exported.
    const struct {
        const char* download;
        const char* exportado;
        const char* eventos;
        int documentos;
    } esperado[] = {{"S", "S", "1/AUTORIZADA,", 1}, {"S", "N", "1/AUTORIZADA,", 1}, {"N", "N", "", 0}, {"N", "N", "", 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.value(i, 1).toString(), QString::fromLatin1(esperado[i].download)) << i;
        EXPECT_EQ(r.value(i, 2).toString(), QString::fromLatin1(esperado[i].exportado)) << i;
        EXPECT_EQ(r.value(i, 3).toString(), QString::fromLatin1(esperado[i].eventos)) << i;
        EXPECT_EQ(r.value(i, 4).toInt(), esperado[i].documentos) << i;
    }
    // The password was written to the parameters above, so the host works with it during the run;
    // both output streams are searched for it.
    EXPECT_FALSE(run.out.contains(u"senha-da-vez")) << "the password in no output";
    EXPECT_FALSE(run.err.contains(u"senha-da-vez")) << "the password in no output";
}

} // namespace
