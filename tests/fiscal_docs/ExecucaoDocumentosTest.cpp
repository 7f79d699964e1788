// The "Documentos" run on real PostgreSQL over the duplicata seeds: the print check before any
// print, the layout names, the standard duplicata preview, the settled-titles warning, the
// homologation guard, the voucher of the last note and the stub list, and the CT-e branch.
#include "fiscal_docs/outputs/ExecucaoDocumentos.h"
#include "fiscal_docs/outputs/InstalaDocumentos.h"

#include "fiscal_docs/console/TF_eDoc.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Abort.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::outputs;

namespace {

// Each test runs inside one transaction that SetUp opens and TearDown rolls back, so neither the
// seeds nor a test's own edits outlive it. This works because the run under test is handed the
// very connection that holds the transaction.
class Documentos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // BEGIN has to come before Semeia: rows seeded outside the transaction would survive the
        // ROLLBACK and meet the next test's seeds.
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "boleto_titulos", "empresa_permitida", "duplicatas"});
        // Notes 501 and 502 (order 601, charge species of TIPO "CA") print duplicatas; note 511
        // (order 602, no species) prints boletos. 511 is authorised unless a case says otherwise.
        for (const char* comando : {
                 "INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (605, 'CARTEIRA', 'CA')",
                 "UPDATE tulva_ven.pedido SET id_especie_cobranca = 605 WHERE sequencial_pedido = 601",
                 "UPDATE tulva_ven.pedido SET id_especie_cobranca = NULL WHERE sequencial_pedido = 602",
                 "UPDATE tulva_mat.nota_saida SET id_especie_cobranca = NULL WHERE sequencial_nota_saida IN (6011, 6012, 6021)",
                 "UPDATE tulva_mat.nota_saida SET id_nota_fiscal = sequencial_nota_saida + 90000 WHERE sequencial_nota_saida IN (6011, 6012, 6021)",
                 "INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, numero_documento, codigo_empresa) "
                 "VALUES (96011, 'A', 1, 501, 1), (96012, 'A', 1, 502, 1), (96021, 'A', 1, 511, 1)",
             })
            banco().execute(QString::fromUtf8(comando));
    }
    void TearDown() override { banco().execute(QStringLiteral("ROLLBACK")); }
    // Seeds, savepoints and the run share this one connection; another session could not see the
    // uncommitted rows.
    platform::Connection& banco() { return biblioteca.banco(); }
    // Counts the rows stored under key k as this transaction sees them. Zero means that the run
    // has emptied the key, or never filled it.
    int chave(int k)
    {
        return banco().scalar(QStringLiteral("SELECT count(*) FROM tulva.clausula_in WHERE chave = :k"), {{QStringLiteral("k"), k}}).toInt();
    }

    // Owns the connection that banco() hands out by reference, so it has to live as long as the
    // fixture.
    test::BibliotecaConectada biblioteca;
};

} // namespace

// Every case sends the same three notes through the run, and what changes is the configured
// layout, the SQL run beforehand and the homologation's answer. A case is therefore read against
// the seeds: 96011 and 96012 count as duplicata notes, 96021 as the boleto note.
TEST_F(Documentos, RunByLayoutSelectionAndTitles)
{
    // The expectations below depend on each other: when concluido is false, no voucher and no stub
    // list may have run, whatever ended the run.
    struct Caso {
        const char* nome;
        const char* layout;
        const char* preparo;     // SQL run first (empty: none)
        bool homologado;         // what the homologation check answers
        // Compared with the whole text shown, joined by line breaks, so an empty value demands
        // that no message appears and a second message would fail the case.
        const char* aviso;       // the one message box expected (empty: none)
        bool concluido;
        bool previa;             // the standard duplicata went to the preview
        // Zero has two readings: the run ended before the boletos (rejected note, refused layout),
        // or it completed without asking, as with the settled titles, whose warning replaces the
        // check.
        int boletoChecado;       // times the homologation check ran
    };
    // The layout values also cover how the parameter is read: "padrao" in lower case still gives
    // the standard preview, and the name with a leading blank is still accepted. An empty layout
    // prints no duplicata preview, yet the run goes on to the boletos.
    const Caso casos[] = {
        {"rejected note before any print", "PADRAO",
         "UPDATE tulva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 96021", true,
         "Não é permitido a impressão dos Documentos da(s) nota(s) 511 pois somente é permitido a impressão de "
         "Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! ",
         false, false, 0},
        {"contingency note in editing passes", "padrao",
         "UPDATE tulva_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 5 WHERE id_nota_fiscal = 96021", false, "", true,
         true, 1},
        {"refused layout", "EX_OUTRO", "", true,
         "Layout de Duplicata (EX_OUTRO) não homologado para o eDoc! Verifique os parametros de configuração do sistema.",
         false, false, 0},
        {"accepted layout not built", " EX_IMPRESSAO_DUPLICATA_SORVANE", "", false,
         "Não foi possível executar a impressão da(s) duplicata(s)!", true, false, 1},
        {"no layout, boletos refused by the homologation", "", "", false, "", true, false, 1},
        // The form runs over key 9's note and refuses it by its own check (the seed's title has no
        // approved note): its refusal ends the run like any other.
        {"no layout, the boleto form runs", "", "", true,
         "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!", false,
         false, 1},
        {"settled titles", "", "UPDATE tulva_fin.titulo_receber SET data_baixa = '2026-03-10' WHERE sequencial_titulo_receber IN "
                               "(SELECT sequencial_titulo_receber FROM tulva_fin.relacionamento_titulo_receber "
                               "WHERE sequencial_nota_saida = 6021)",
         true,
         "Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa de Títulos a "
         "Receber.",
         true, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Undone at the end of the iteration. Without it the first case would leave note 96021
        // with situacao 'D', and the later cases would stop at the print check instead of reaching
        // what they test. Reusing the name is fine in PostgreSQL, where ROLLBACK TO takes the most
        // recent savepoint of that name.
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_duplicata = :l"),
                        {{QStringLiteral("l"), QString::fromUtf8(c.layout)}});
        // Runs after the layout is set and inside the savepoint. The test on the first character
        // skips the cases whose SQL is empty.
        if (*c.preparo) banco().execute(QString::fromUtf8(c.preparo));
        test::ScriptedUi ui;
        QStringList modais;
        // Answers are registered for up to three modal dialogs, since the number opened differs
        // from case to case. Each one notes the dialog's class name before rejecting it, which is
        // how the preview is recognised later.
        for (int i = 0; i < 3; ++i)
            ui.onModal([&](QDialog& d) {
                modais << QString::fromUtf8(d.metaObject()->className());
                return int(QDialog::Rejected);
            });
        int checagens = 0, vouchers = 0, canhotos = 0;
        QList<bool> botoes;
        double voucherDe = 0;
        // The run reaches the outside world through these callbacks, so replacing them with
        // counters shows which steps ran and how often. The remittance callbacks stay unset here,
        // and the run has to go on to the duplicatas and boletos without them.
        PassosDocumentos passos;
        passos.verificarHomologacaoBoletos = [&] { ++checagens; return c.homologado; };
        passos.habilitarBotoes = [&](bool b) { botoes << b; };
        // voucherDe keeps the note of the latest call, so it says something only together with the
        // check that there was exactly one call.
        passos.voucher = [&](double nota) { ++vouchers; voucherDe = nota; };
        passos.relacaoCanhotos = [&] { ++canhotos; };
        // Starts as false so that a run left through an exception counts as not completed.
        bool concluido = false;
        ResultadoDocumentos r;
        // A run can end early in two ways, by throwing platform::Abort or by returning with
        // concluido false. Both end up as the same false here; any other exception still fails the
        // test.
        try {
            r = ExecutaDocumentosNFe(banco(), {96011, 96012, 96021}, passos);
            concluido = r.concluido;
        } catch (const platform::Abort&) {
        }
        EXPECT_EQ(concluido, c.concluido);
        EXPECT_EQ(ui.texts().join('\n'), QString::fromUtf8(c.aviso));
        EXPECT_EQ(modais.contains(QStringLiteral("tulva::frame::TF_Preview")), c.previa) << modais.join(',').toStdString();
        EXPECT_EQ(checagens, c.boletoChecado);
        // Checked for the refused runs too, so the buttons must come back on even when the run
        // leaves through Abort. The exact list also rules out a repeated switch.
        EXPECT_EQ(botoes, (QList<bool>{false, true})) << "buttons off and on again";
        // Counts cannot be negative, so a sum of zero proves each of the three keys empty. It must
        // be read before the savepoint is rolled back, which would hide leftovers.
        EXPECT_EQ(chave(7) + chave(8) + chave(9), 0) << "the run's keys cleared";
        // After an Abort r still holds its default values, so its counts are compared for
        // completed runs alone.
        if (c.concluido) {
            EXPECT_EQ(r.notasDuplicata, 2);
            EXPECT_EQ(r.notasBoleto, 1);
            EXPECT_EQ(vouchers, 1);
            EXPECT_EQ(voucherDe, 96021) << "the voucher of the last note";
            EXPECT_EQ(canhotos, 1);
        } else {
            EXPECT_EQ(vouchers + canhotos, 0);
        }
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

// The remittance type decides before anything else: the web API and stop, local, or nothing.
TEST_F(Documentos, RemittanceTypeSwitch)
{
    struct Caso {
        const char* tipo;
        int envios;
        bool checkRuns;
    };
    for (const Caso& c : {Caso{"PM", 1, false}, Caso{"PA", 1, false}, Caso{"XX", 0, false}}) {
        SCOPED_TRACE(c.tipo);
        test::ScriptedUi ui;
        // The buttons are counted as well because the switch comes before they are turned off: for
        // these three types the expected count is zero, even for "XX", which sends nothing.
        int envios = 0, botoes = 0;
        PassosDocumentos passos;
        passos.tipoRemessaConta = [&] { return QString::fromUtf8(c.tipo); };
        passos.enviarBoletosPlugBoleto = [&] { ++envios; };
        passos.habilitarBotoes = [&](bool) { ++botoes; };
        ExecutaDocumentosNFe(banco(), {96011}, passos);
        EXPECT_EQ(envios, c.envios);
        EXPECT_EQ(botoes, 0);
        EXPECT_TRUE(ui.texts().isEmpty());
    }
}

// The duplicata text: a FRIG company's marchant romaneio, then its commission type 3.
TEST_F(Documentos, DuplicataTextFromTheFirstRow)
{
    // The company stays 'FRIG' for the whole test, so the change from MetodoC to Marchant to
    // SemTitulo comes from the romaneio and the representative alone.
    banco().execute(QStringLiteral("UPDATE tulva_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 1"));
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_duplicata = NULL"));
    PassosDocumentos passos;
    // Answering no keeps the boleto form from opening, leaving the chosen text as the one thing to
    // look at.
    passos.verificarHomologacaoBoletos = [] { return false; };
    test::ScriptedUi ui;
    EXPECT_EQ(ExecutaDocumentosNFe(banco(), {96011}, passos).texto, TextoDuplicata::MetodoC);
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.romaneio (sequencial_romaneio, distribuir) VALUES (61, 'C')"));
    banco().execute(QStringLiteral("UPDATE tulva_ven.pedido SET sequencial_romaneio = 61 WHERE sequencial_pedido IN (601, 602)"));
    // The result is kept because its SQL is executed at the end, after the romaneio has changed;
    // that later check is about the statement being valid, not about its rows.
    const auto marchant = ExecutaDocumentosNFe(banco(), {96011}, passos);
    EXPECT_EQ(marchant.texto, TextoDuplicata::Marchant);
    EXPECT_TRUE(marchant.sqlImpressaoDuplicata.contains(QStringLiteral("|| '-1'")));
    // The romaneio must stop being 'C' before the commission type is tried, so that the marchant
    // condition no longer holds.
    banco().execute(QStringLiteral("UPDATE tulva_ven.romaneio SET distribuir = 'N' WHERE sequencial_romaneio = 61"));
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.representante (codigo_representante, razao_social, codigo_tipo_comissao) "
                                   "VALUES (932, 'AGENTE TIPO 3', 3)"));
    banco().execute(QStringLiteral("UPDATE tulva_ven.pedido SET codigo_representante = 932 WHERE sequencial_pedido = 602"));
    EXPECT_EQ(ExecutaDocumentosNFe(banco(), {96011}, passos).texto, TextoDuplicata::SemTitulo);
    // The texts are the layouts' base: each one runs as it stands.
    const auto semTitulo = ExecutaDocumentosNFe(banco(), {96011}, passos);
    // If this statement failed, PostgreSQL would refuse the next one too until a rollback, so the
    // first failure is the one to look at.
    EXPECT_NO_THROW(banco().exec(marchant.sqlImpressaoDuplicata));
    EXPECT_NO_THROW(banco().exec(semTitulo.sqlImpressaoDuplicata));
}

// The CT-e branch rewrites key 16 with the selected CT-e, then runs its two call points in order.
TEST_F(Documentos, CTeBranchWritesKey16ThenItsCallPoints)
{
    // A leftover number is planted first, so the test can tell rewriting the key from adding to
    // it: 5 plus 71 and 72 would make three rows.
    frame::GravaClausulaIn(banco(), 16, 5);
    QStringList ordem;
    PassosDocumentos passos;
    passos.impressaoDocumentosCTe = [&] {
        // The count is taken while the callback runs, so "dialogo:2" proves that the key was
        // already complete when the dialog is reached.
        ordem << QStringLiteral("dialogo:%1").arg(chave(16));
    };
    passos.notasEntradaCartasFrete = [&] { ordem << QStringLiteral("notas"); };
    ExecutaDocumentosCTe(banco(), {71, 72}, passos);
    EXPECT_EQ(ordem, (QStringList{"dialogo:2", "notas"}));
    // The cast to int drops any decimals from the text, and the ORDER BY makes the result
    // independent of the order in which the rows were written.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT string_agg(numero::int::text, ',' ORDER BY numero) FROM tulva.clausula_in WHERE chave = 16")).toString(),
              QStringLiteral("71,72")) << "key 16 stays for the dialog";
}

// Through the console: "Documentos" on the Romaneio tab runs the installed run over the ticked
// notes (those in editing, ticked by default), refuses them before anything prints, and leaves
// the buttons enabled.
TEST(DocumentosConsole, TheButtonRunsTheRunOverTheTickedNotes)
{
    // This test does not use the fixture, so it opens and rolls back its own transaction on its
    // own connection.
    test::BibliotecaConectada biblioteca;
    platform::Connection& banco = biblioteca.banco();
    banco.execute(QStringLiteral("BEGIN"));
    test::Semeia(banco, {"empresa", "edoc_console"});
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                        QStringLiteral("faturamento"), QStringLiteral("senha-um")}};
    // The window has to find the local service through the company's stored parameters, so the
    // port that the service got is written there before the window is built.
    banco.execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"),
                  {{QStringLiteral("porta"), QString::number(servidor.porta())}});
    frame::GravaClausulaIn(banco, 14, 71);
    fiscal_docs::console::TF_eDoc janela(nullptr, [] {
        fiscal_docs::console::ConfiguracaoEdoc k;
        k.tempoLimiteMs = 20000;
        return k;
    }());
    // Has to come before the click, since this is what ties the run to the window's button.
    InstalaDocumentos(janela);
    test::ScriptedUi roteiro;
    bool habilitado = false;
    // The answer acts while gerenciarRomaneio is waiting on its dialog. click() calls the
    // connected slots directly, so the enabled state read on the next line is the one left after
    // the run. If no dialog opened, habilitado would stay false and the test would fail.
    roteiro.onModal([&](QDialog&) {
        janela.btnDocumentos->click();
        habilitado = janela.btnDocumentos->isEnabled() && janela.btnEnvia->isEnabled();
        return int(QDialog::Accepted);
    });
    janela.gerenciarRomaneio();
    const QString textos = roteiro.texts().join('\n');
    // The text ends in a comma on purpose: the check fixes the start of the list and leaves room
    // for further notes after 7106.
    EXPECT_TRUE(textos.contains(QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) 7101,7102,7103,7104,7106,")))
        << textos.toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("7105,"))) << "an authorised note is not listed";
    EXPECT_TRUE(habilitado);
    EXPECT_EQ(banco.scalar(QStringLiteral("SELECT count(*) FROM tulva.clausula_in WHERE chave IN (7, 8, 9)")).toInt(), 0);
    banco.execute(QStringLiteral("ROLLBACK"));
}
