// The console's "Termo Compromisso" end to end: the company's configured model produced for the
// romaneios of the selected notes, on real PostgreSQL, merged into an office copy and shown.
#include "fiscal_docs/console/TF_eDoc.h"

#include "frame/Arquivos.h"
#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "frame/Rotinas.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "ModelosSupport.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using fiscal_docs::console::TF_eDoc;

namespace {

class TermoCompromisso : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "edoc_console"});
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        // Notes 7101-7125 shipped in romaneio 71, the others in 73.
        banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET sequencial_romaneio = CASE WHEN sequencial_nota_saida <= 7125 "
                                       "THEN 71 ELSE 73 END WHERE sequencial_nota_saida BETWEEN 7101 AND 7151"));
        banco().execute(QStringLiteral("INSERT INTO tulva.grupo_documento_pasta VALUES (91, 91, 'Termos')"));
        banco().execute(QStringLiteral("INSERT INTO tulva.grupo_documento_usuario VALUES (91, :eu)"),
                        {{QStringLiteral("eu"), frame::UsuarioBanco(banco())}});
        banco().execute(QStringLiteral("INSERT INTO tulva.modelo_documento VALUES (901, 'Termo de compromisso', 'O', :modelo, 'termo.odt', 91)"),
                        {{QStringLiteral("modelo"), test::ModeloOdt(pasta.path(), {"Termo dos romaneios &lt;&lt;ROMANEIOS&gt;&gt;."})}});
        banco().execute(QStringLiteral(
            "INSERT INTO tulva.modelo_documento_query VALUES (9011, 901, 'TERMO', "
            "'SELECT string_agg(caracter, ''+'' ORDER BY caracter) AS romaneios FROM tulva.clausula_in WHERE chave = 5 "
            "AND CAST(:SEQUENCIAL_ROMANEIO AS text) IS NOT NULL', 0, 0)"));
        banco().execute(QStringLiteral("INSERT INTO tulva.modelo_documento_parametro VALUES "
                                       "(901, 'SEQUENCIAL_ROMANEIO', 'Romaneios', 'Lista de Valores', '', 150, 5, 0, NULL, 0)"));
        frame::DefineAbridorArquivo([this](const QString& arquivo) {
            textos << test::TextoDocumento(arquivo).trimmed();
            return true;
        });
    }
    void TearDown() override
    {
        frame::DefineAbridorArquivo({});
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    void pressiona(const QList<int>& notas)
    {
        frame::GravaClausulaIn(banco(), 14, 71);
        TF_eDoc janela(nullptr, [] { fiscal_docs::console::ConfiguracaoEdoc k; k.tempoLimiteMs = 20000; return k; }());
        ui.onModal([&](QDialog&) {
            platform::Query& q = *janela.Q_Romaneio;
            for (q.first(); !q.eof(); q.next()) {
                q.edit();
                q.field(QStringLiteral("SEL")).setValue(notas.contains(q.field(QStringLiteral("ID_NOTA_FISCAL")).asInteger()) ? 1 : 0);
                q.post();
            }
            janela.btnTermoCompromisso->click();
            return int(QDialog::Accepted);
        });
        janela.gerenciarRomaneio();
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    QTemporaryDir pasta;
    QStringList textos;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                        QStringLiteral("faturamento"), QStringLiteral("senha-um")}};
};

} // namespace

TEST_F(TermoCompromisso, ASelectionOverTwoRomaneiosProducesTheModelWithBoth)
{
    banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET id_documento_termo_compromisso = 901 WHERE codigo_empresa = 1"));
    pressiona({7101, 7102, 7130});
    EXPECT_EQ(textos, QStringList{"Termo dos romaneios 71+73."}) << ui.texts().join('|').toStdString();
}

TEST_F(TermoCompromisso, WithoutAConfiguredModelItWarnsAndProducesNothing)
{
    pressiona({7101});
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos "
                                                   "Parâmetros Comerciais aba Faturamento. Verifique!")));
    EXPECT_TRUE(textos.isEmpty());
}
