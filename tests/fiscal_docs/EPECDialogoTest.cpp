// The EPEC dialog headless on real PostgreSQL against the stand-in: "Resolver" on two ticked notes
// regenerates exactly those (document, then items by origin, FE with both cattle tables, species
// first) before the resolve, which reaches the server for them only; "Transmitir" regenerates
// nothing; a ticked note of another company refuses the transmission; a failing regeneration
// ends it with its message, undone, and nothing sent.
#include "fiscal_docs/nfe/TF_eDocContingenciaEPEC.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/nfe/EnvioNFe.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Field.h"
#include "platform/Error.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;

namespace {

QString Chave(int nota)
{
    return QStringLiteral("5026031234567800019055001%1%2%3").arg(nota, 9, 10, QChar(u'0')).arg(4).arg(nota, 9, 10, QChar(u'0'));
}

class EPECDialogo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Everything seeded below stays uncommitted, so it can be seen only through this same
        // connection, and the ROLLBACK in TearDown takes it all away again.
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "edoc_console"});
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta, ativa_controle_epec = 1, "
                                       "controle_epec_intervalo = 5 WHERE codigo_empresa IN (1, 3)"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        // Company 1's EPEC notes 9911 (FE), 9912 (F), 9913 (ES), and company 3's 9917.
        banco().execute(QStringLiteral(R"(
            INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento,
                                               especie, serie, numero_documento, chave_acesso, visualizar, origem,
                                               sequencial_nota, usuario_criacao)
            VALUES (9911, 1, 'P', 4, 0, 'NFE', '1', 9911, :c1, 1, 'FE', 99110, 'ana'),
                   (9912, 1, 'P', 4, 1, 'NFE', '1', 9912, :c2, 1, 'F', 99120, 'ana'),
                   (9913, 1, 'P', 4, 0, 'NFE', '1', 9913, :c3, 1, 'ES', 99130, 'ana'),
                   (9917, 3, 'P', 4, 1, 'NFE', '1', 9917, :c7, 1, 'F', 99170, 'bia'))"),
                        {{QStringLiteral("c1"), Chave(9911)}, {QStringLiteral("c2"), Chave(9912)},
                         {QStringLiteral("c3"), Chave(9913)}, {QStringLiteral("c7"), Chave(9917)}});
        // Items hang on a note by its sequencial, 99110 to 99170, not by its id. The description
        // row 991103 goes in before the species rows 991101 and 991102, so insertion order cannot
        // account for the species-first order the first test expects.
        for (const char* sql : {
                 "INSERT INTO tulva_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada) VALUES (991103, 99110)",
                 "INSERT INTO tulva_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada) VALUES (991101, 99110), (991102, 99110)",
                 "INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida) VALUES (991201, 99120), (991701, 99170)",
                 "INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, sequencial_item_entrada) VALUES (99130, 1, 991301)"})
            banco().execute(QString::fromUtf8(sql));
        // The server must know a note by the same key as its row, or a resolve would have nothing
        // to match. The foreign note 9917 is registered too, so its refusal does not come from the
        // server lacking it.
        for (int nota : {9911, 9912, 9913, 9917}) {
            host::ServicoEmissaoLocal::Documento d;
            d.chave = Chave(nota);
            d.situacao = QStringLiteral("ENVIADA");
            d.cstat = QStringLiteral("103");
            d.motivo = QStringLiteral("Lote recebido com sucesso");
            servidor.defineDocumento(d);
        }
        frame::GravaClausulaIn(banco(), 14, 71);
        // The lambda changes the time limit alone, to 20 seconds, and leaves the other settings at
        // their defaults.
        janela = std::make_unique<console::TF_eDoc>(nullptr, [] { console::ConfiguracaoEdoc k; k.tempoLimiteMs = 20000; return k; }());
        nfe::InstalaNFe(*janela);
    }
    void TearDown() override
    {
        // The window goes before the ROLLBACK, while the rows it was opened on still exist.
        janela.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    // Runs passo inside the EPEC dialog, two modal levels deep. Each handler has to be registered
    // before the action that opens its dialog, because that action does not return until the
    // dialog closes. The casts rely on this order: the console first, then the dialog behind
    // btnContingencia. When this returns both are closed, so passo may safely write to the
    // caller's locals.
    void noDialogo(const std::function<void(nfe::TF_eDocContingenciaEPEC&)>& passo)
    {
        ui.onModal([this, passo](QDialog& d) {
            auto& j = static_cast<console::TF_eDoc&>(d);
            // isVisibleTo asks whether the panel would show along with its window, which holds
            // even if the window itself is not on a screen.
            EXPECT_TRUE(j.pnlAlerta->isVisibleTo(&j));
            ui.onModal([passo](QDialog& e) {
                passo(static_cast<nfe::TF_eDocContingenciaEPEC&>(e));
                return int(QDialog::Accepted);
            });
            // Drops the requests made while the console was opening, so that resolvidas() counts
            // from the dialog onwards.
            servidor.limpaChamadas();
            j.btnContingencia->click();
            return int(QDialog::Accepted);
        });
        janela->gerenciarRomaneio();
    }
    // Makes the ticked set exactly these notes: it clears every tick, then sets SEL through an
    // edit and post on each row. Without the clearing, ticking 9913 after 9911 and 9912 would
    // transmit three notes. A note not found ends only this helper, as ASSERT returns from the
    // function it stands in; the test body carries on.
    static void marca(nfe::TF_eDocContingenciaEPEC& d, std::initializer_list<int> notas)
    {
        d.marcarNotasEPEC(0);
        for (int n : notas) {
            ASSERT_TRUE(d.Q_Nota->locate(QStringLiteral("ID_NOTA_FISCAL"), n)) << n;
            d.Q_Nota->edit();
            d.Q_Nota->field(QStringLiteral("SEL")).setValue(1);
            d.Q_Nota->post();
        }
    }
    // Each line reads routine, id, argument, as in "gerar_nfe 99110 FE:1", sorted by ordem. The
    // log is a table in the test's own transaction, so calls that were rolled back vanish from it;
    // the failure test depends on that.
    QStringList regeracoes()
    {
        QStringList v;
        const platform::Result r = banco().exec(QStringLiteral(
            "SELECT rotina || ' ' || id_nota || ' ' || argumento FROM tulva_nfe.pkg_nota_fiscal_chamada "
            "WHERE rotina LIKE 'gerar%' ORDER BY ordem"));
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toString();
        return v;
    }
    // Takes the value of the first field of each resolve request, so it relies on the key being
    // sent first. Requests to other paths are left out.
    QStringList resolvidas() const
    {
        QStringList v;
        for (const auto& c : servidor.chamadas())
            if (c.caminho == u"/ManagerAPIWeb/nfe/resolve") v << c.campos.value(0).second;
        return v;
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                        QStringLiteral("faturamento"), QStringLiteral("senha-um")}};
    std::unique_ptr<console::TF_eDoc> janela;
};

} // namespace

TEST_F(EPECDialogo, ResolverRegeneratesTheTickedNotesFirstAndTransmitirDoesNot)
{
    QStringList regeradasAntes;
    noDialogo([&](nfe::TF_eDocContingenciaEPEC& d) {
        EXPECT_EQ(d.Q_Nota->recordCount(), 4) << "every company's EPEC notes are listed";
        EXPECT_EQ(d.lblTransmQTD->text().toStdString(), "0 / 4");
        marca(d, {9911, 9912});
        d.b_Resolver->click();
        EXPECT_EQ(d.lblTransmQTD->text().toStdString(), "2 / 4");
        EXPECT_TRUE(d.B_Grava->isEnabled());
        EXPECT_TRUE(d.RichProgresso->toPlainText().endsWith(QStringLiteral("Processo Concluído")));
        // Copied before the second run, so that the comparison after the dialog can show that
        // nothing was added.
        regeradasAntes = regeracoes();
        EXPECT_EQ(resolvidas(), (QStringList{Chave(9911), Chave(9912)}));
        test::SalvaRetrato(d, QStringLiteral("epec.png"));

        servidor.limpaChamadas();
        marca(d, {9913});
        d.B_Grava->click();
        EXPECT_EQ(resolvidas(), QStringList{Chave(9913)});
        EXPECT_EQ(d.Q_Nota->recordCount(), 4) << "the notes handed over stay listed";
    });
    // Note 9911 gives its document 99110, species 991101 and 991102, then description 991103; note
    // 9912 follows with document 99120 and item 991201. The origin stands before the colon of the
    // argument.
    EXPECT_EQ(regeradasAntes, (QStringList{"gerar_nfe 99110 FE:1", "gerar_item_nfe 991101 FE:1", "gerar_item_nfe 991102 FE:1",
                                           "gerar_item_nfe 991103 FE:1", "gerar_nfe 99120 F:1", "gerar_item_nfe 991201 F:1"}));
    EXPECT_EQ(regeracoes(), regeradasAntes) << "Transmitir regenerates nothing";
    // Three rows match the two notes of the first run plus the one of the second; the check is on
    // the count alone.
    const platform::Result chave2 = banco().exec(QStringLiteral("SELECT numero FROM tulva.clausula_in WHERE chave = 2 ORDER BY 1"));
    ASSERT_EQ(chave2.rowCount(), 3);
}

// One foreign note stops the whole set: the three notes of company 1 are ticked as well, yet none
// is regenerated or resolved. The dialog must come back usable, with its button enabled and
// vEnviandoSefaz off.
TEST_F(EPECDialogo, ATickedNoteOfAnotherCompanyIsRefused)
{
    noDialogo([&](nfe::TF_eDocContingenciaEPEC& d) {
        d.marcarNotasEPEC(1); // 9917 of company 3 among them
        d.b_Resolver->click();
        EXPECT_TRUE(d.b_Resolver->isEnabled());
        EXPECT_FALSE(d.vEnviandoSefaz);
    });
    EXPECT_TRUE(resolvidas().isEmpty());
    EXPECT_TRUE(regeracoes().isEmpty());
    bool recusada = false;
    for (const QString& t : ui.texts()) recusada |= t.contains(QStringLiteral("A nota 9917 pertence a outra empresa"));
    EXPECT_TRUE(recusada) << ui.texts().join('|').toStdString();
}

TEST_F(EPECDialogo, AFailingRegenerationEndsTheTransmissionUndone)
{
    // The failure is planted on the second species item, after 99110 and 991101 have had their
    // turn. An empty log at the end therefore means the earlier calls were undone too.
    banco().execute(QStringLiteral("INSERT INTO tulva_nfe.pkg_nota_fiscal_falha VALUES ('gerar_item_nfe', 991102, 'Item sem CFOP')"));
    QString erro;
    // The error is raised under a button click and is collected here instead of in the test's own
    // stack, so the handler must be in place before the dialog opens. Any other kind of exception
    // leaves "?", which fails the last check visibly.
    platform::setUncaughtHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const platform::Error& x) {
            erro = x.message();
        } catch (...) {
            erro = QStringLiteral("?");
        }
    });
    noDialogo([&](nfe::TF_eDocContingenciaEPEC& d) {
        marca(d, {9911, 9912});
        d.b_Resolver->click();
        EXPECT_TRUE(d.b_Resolver->isEnabled());
        EXPECT_TRUE(d.B_Grava->isEnabled());
        EXPECT_FALSE(d.vEnviandoSefaz);
    });
    EXPECT_TRUE(resolvidas().isEmpty());
    EXPECT_TRUE(regeracoes().isEmpty()) << "the note's block is undone as a whole";
    // The handler writes to the local erro, so it has to be removed before the test ends, or a
    // later error would reach a variable that no longer exists.
    platform::setUncaughtHandler({});
    EXPECT_TRUE(erro.contains(QStringLiteral("Item sem CFOP"))) << erro.toStdString();
}
