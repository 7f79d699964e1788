// The road of one MDF-e through the host program: tulva-host opens tulvafat's "Faturamento de
// Saída", whose "MDF-e" hands romaneio 9731's manifest to the e-Doc console's MDF-e tab; the
// manifest is sent to the emission server's stand-in, authorised (its XML valid against
// procMDFe_v3.00.xsd) and closed.
#include "HostRun.h"
#include "NFeHost.h"
#include "TitulosHost.h"
#include "frame/Sessao.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Connection.h"
#include "platform/XmlSchema.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// The seed's manifest key, made of its parts (company 1, MS, 03/2026).
const QString kChave711 = test::ChaveAcesso(QStringLiteral("50"), QStringLiteral("2603"), QStringLiteral("12345678000190"),
                                            QStringLiteral("58"), QStringLiteral("1"), QStringLiteral("711"),
                                            QStringLiteral("1"), QStringLiteral("711"));

// Resets the manifest to its unsent state, starts the local emission server, sends and closes the
// manifest in one host run, then checks the stored row against the server's own record of the
// document and of the calls it received.
TEST(MDFeHost, ARomaneiosManifestIsSentAuthorisedAndClosedThroughTheHost)
{
    auto banco = test::BancoComRomaneioNFe();
    test::SemeiaSeFaltar(*banco, "mdfe_host", QStringLiteral("SELECT count(*) FROM tulva_fis.mdfe WHERE id_mdfe = 711"));
    // Protocols, dates and the stored XML are emptied so that whatever is found after the run was
    // written by it, even when an earlier run had already closed this manifest.
    banco->execute(QStringLiteral("UPDATE tulva_fis.mdfe SET situacao = 'D', forma_emissao = 1, numero_protocolo = NULL, "
                                  "data_autorizacao = NULL, arquivo_mdfe = NULL, data_encerramento = NULL, "
                                  "numero_protocolo_encerramento = NULL WHERE id_mdfe = 711"));
    // The server has to be up before the host starts and stay alive until the end, as its
    // documents and calls are read after the run.
    const auto servidor = test::ServidorEmissaoEmpresa1(*banco);

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=9731\n"
                                                              "click b_MDFe\n"
                                                              "wait F_eDoc\n"
                                                              "click btnEnvia\n"
                                                              "click btnEncerra\n"
                                                              "answer Yes Deseja realmente Encerrar esta(s) MDFe(s)?\n"
                                                              "close F_eDoc\n"
                                                              "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    const platform::Result m = banco->exec(QStringLiteral(
        "SELECT situacao, numero_protocolo, arquivo_mdfe, numero_protocolo_encerramento, data_encerramento IS NOT NULL, "
        "       arquivo_tx2 FROM tulva_fis.mdfe WHERE id_mdfe = 711"));
    // The documents are kept in a named local because the iterator found next points into it. The
    // search goes by the full access key, and the iterator may be dereferenced only after the
    // check against end().
    const auto docs = servidor->documentos();
    const auto d = std::find_if(docs.begin(), docs.end(), [](const auto& x) { return x.chave == kChave711; });
    ASSERT_NE(d, docs.end()) << run.out.toStdString();
    EXPECT_EQ(m.value(0, 0).toString(), QStringLiteral("E")) << run.out.toStdString();
    // The expected protocol comes from the server's record instead of a constant, so the test
    // proves that the answer received is the one stored.
    EXPECT_EQ(m.value(0, 1).toString(), d->protocolo);
    // An empty text means the XML is valid; comparing the text itself makes a failure print the
    // schema errors.
    EXPECT_EQ(platform::schemaErrors(m.value(0, 2).toString(), QStringLiteral("mdfe-PL_MDFe_300a/procMDFe_v3.00.xsd")).toStdString(), "");
    EXPECT_EQ(m.value(0, 3).toString(), d->nprotenc);
    EXPECT_TRUE(m.value(0, 4).toBool());
    EXPECT_TRUE(m.value(0, 5).toString().startsWith(QStringLiteral("incluirenviMDFe")));
    QStringList ops;
    for (const auto& c : servidor->chamadas()) {
        // The login is checked on every call under the general prefix, while the list below takes
        // only the manifest calls.
        if (c.caminho.startsWith(QStringLiteral("/ManagerAPIWeb/"))) {
            EXPECT_TRUE(c.loginAceito) << c.caminho.toStdString();
        }
        // The prefix is 20 characters long, so "/ManagerAPIWeb/mdfe/envia" leaves "envia".
        if (c.caminho.startsWith(QStringLiteral("/ManagerAPIWeb/mdfe/"))) ops << c.caminho.mid(20);
    }
    // Exactly one sending is accepted, so a repeated one fails as well; other manifest operations
    // may appear in the list without harm.
    EXPECT_EQ(ops.count(QStringLiteral("envia")), 1) << ops.join(u' ').toStdString();
    EXPECT_EQ(ops.count(QStringLiteral("encerra")), 1) << ops.join(u' ').toStdString();
}

} // namespace
