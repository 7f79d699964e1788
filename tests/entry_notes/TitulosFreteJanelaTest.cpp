// The payables group's add, modify and delete headless on real PostgreSQL through the detail window
// and the real payables windows, seeds titulos_pagar_nota_entrada and titulos_frete_nota_entrada:
// the carrier's three instalments in one unit (a third refused by the table writes none), the first
// approved, their cost rows, the withheld tax taken once; a prepared title handed to the payables
// detail with its values; modify through it and refused without rights; the freight delete's
// question and a paid title refusing it; "A" unlinked after its question and "T" unasked; a title
// deleted with the tax titles' dates moved in its company; under insere_titulo_automatico_nf the
// prepared title saved at once with its cost (the note's split, or its delivered order's row) and a
// title of nothing writing nothing; the return bulletins' orders under key 70 giving the due date
// and the contractual discount; a client that is no supplier refused. Picture docs/entry_notes/titulos-parcelas-frete.png
// (the titles group with the carrier's instalments, into TULVA_SCREENSHOT_DIR).
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/base/JanelasTituloPagar.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "support/Retrato.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

class TitulosFreteJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "titulos_pagar_nota_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 14101"_s);
        SemeiaSeFaltar(biblioteca->banco(), "titulos_frete_nota_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 14111"_s);
    }
    void SetUp() override
    {
        JanelaItemEntrada::SetUp();
        payables::detail::RegistraJanelaDetalhe();
    }
    void TearDown() override
    {
        entry_notes::FabricaTitulosPagar() = nullptr;
        payables::titles::Fabricas().detalhe = nullptr;
        JanelaItemEntrada::TearDown();
    }
    // The command run as its button's click would, a refusal's abort taken as the window takes it.
    static void Roda(QPushButton* botao, const std::function<void()>& comando)
    {
        botao->setEnabled(true);
        try {
            comando();
        } catch (const platform::Abort&) {
        }
    }
    // The note's titles as "number|value|due in days|approval", by number.
    QStringList Titulos(int nota)
    {
        const platform::Result r = banco().exec(
            u"SELECT numero_titulo, to_char(valor, 'FM9990.00'), data_vencimento::date - current_date, situacao_aprovacao"
            u"  FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada = :n ORDER BY numero_titulo"_s,
            {{u"n"_s, nota}});
        QStringList linhas;
        for (int i = 0; i < r.rowCount(); ++i)
            linhas << QStringList{r.value(i, 0).toString(), r.value(i, 1).toString(), r.value(i, 2).toString(), r.value(i, 3).toString()}
                          .join(u'|');
        return linhas;
    }
    QString Custos(int nota)
    {
        return banco()
            .scalar(u"SELECT string_agg(t.numero_titulo || ':' || c.codigo_empenho || '/' || c.codigo_objeto_custo || '='"
                    u" || to_char(c.valor, 'FM9990.00'), ',' ORDER BY t.numero_titulo)"
                    u"  FROM tulva_fin.custo_titulo_pagar c JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = c.sequencial_titulo_pagar"
                    u" WHERE t.sequencial_nota_entrada = :n"_s,
                    {{u"n"_s, nota}})
            .toString();
    }
};

// Note 14111 of the carrier's rule: a third instalment the table refuses leaves no title and no
// cost row; then the three go as 333,30, 333,30 and 333,40 at 30, 60 and 90 days of the entry,
// the first approved under criterion "S", each split onto the note's distribution, the list read
// again on the last. Note 14113's withheld 10,00 comes off the last instalment only.
TEST_F(TitulosFreteJanela, TheCarriersInstalmentsGoInOneUnitApprovedAndSplit)
{
    {
        auto dono = TestDatabase::instance().connectAdmin();
        dono->execute(u"CREATE FUNCTION tulva_fin.falha_teste() RETURNS trigger LANGUAGE plpgsql AS "
                      u"$$ BEGIN RAISE EXCEPTION 'falha planejada'; END $$"_s);
        dono->execute(u"CREATE TRIGGER falha_teste BEFORE INSERT ON tulva_fin.titulo_pagar FOR EACH ROW "
                      u"WHEN (NEW.numero_titulo = '14111/3') EXECUTE FUNCTION tulva_fin.falha_teste()"_s);
    }
    NoDetalhe(14111, [&] {
        detalhe->b_add_vencimento->setEnabled(true);
        EXPECT_ANY_THROW(detalhe->b_add_vencimentoClick());
    });
    {
        auto dono = TestDatabase::instance().connectAdmin();
        dono->execute(u"DROP TRIGGER falha_teste ON tulva_fin.titulo_pagar"_s);
        dono->execute(u"DROP FUNCTION tulva_fin.falha_teste()"_s);
    }
    EXPECT_TRUE(Titulos(14111).isEmpty());
    EXPECT_TRUE(Custos(14111).isEmpty());

    int linhas = 0;
    NoDetalhe(14111, [&] {
        Roda(detalhe->b_add_vencimento, [&] { detalhe->b_add_vencimentoClick(); });
        linhas = detalhe->Q_Titulo_Pagar->recordCount();
        EXPECT_EQ(detalhe->Q_Titulo_Pagar->field(u"VALOR_TITULO"_s).displayFormat, u",0.00"_s);
        // The titles group with the three instalments, the window at a fixed, readable size.
        if (!qEnvironmentVariableIsEmpty("TULVA_SCREENSHOT_DIR")) {
            detalhe->setWindowState(Qt::WindowNoState);
            detalhe->resize(1280, 800);
            detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetCusto);
            test::SalvaRetrato(*detalhe->GrTitulo, u"titulos-parcelas-frete.png"_s);
        }
    });
    EXPECT_EQ(Titulos(14111), (QStringList{u"14111/1|333.30|27|A"_s, u"14111/2|333.30|57|N"_s, u"14111/3|333.40|87|N"_s}))
        << roteiro.texts().join(u'\n').toStdString();
    EXPECT_EQ(Custos(14111), u"14111/1:14111/14111=333.30,14111/2:14111/14111=333.30,14111/3:14111/14111=333.40"_s);
    EXPECT_EQ(linhas, 3);

    NoDetalhe(14113, [&] { Roda(detalhe->b_add_vencimento, [&] { detalhe->b_add_vencimentoClick(); }); });
    EXPECT_EQ(Titulos(14113), (QStringList{u"14113/1|333.30|27|A"_s, u"14113/2|333.30|57|N"_s, u"14113/3|323.40|87|N"_s}))
        << roteiro.texts().join(u'\n').toStdString();
}

// Note 14112 under the carrier's rule: its delete asks first (No changes nothing), is refused naming
// its paid title, and once nothing is paid deletes both instalments and unlinks the advance, which
// stays with its value.
TEST_F(TitulosFreteJanela, TheFreightDeleteAsksAndAPaidTitleRefusesIt)
{
    const QStringList antes = Titulos(14112);
    ASSERT_EQ(antes.size(), 2);
    NoDetalhe(14112, [&] {
        roteiro.answer(QMessageBox::No);
        Roda(detalhe->b_exclui_vencimento, [&] { detalhe->b_exclui_vencimentoClick(); });
        ASSERT_FALSE(roteiro.messages().isEmpty());
        EXPECT_EQ(roteiro.messages().last().text, u"Deseja excluir todos os títulos da nota?"_s);
        roteiro.answer(QMessageBox::Yes);
        Roda(detalhe->b_exclui_vencimento, [&] { detalhe->b_exclui_vencimentoClick(); });
        EXPECT_TRUE(roteiro.messages().last().text.contains(u"14112/1"_s)) << roteiro.messages().last().text.toStdString();
    });
    EXPECT_EQ(Titulos(14112), antes);
    banco().execute(u"UPDATE tulva_fin.titulo_pagar SET valor_pago = 0, data_baixa = NULL WHERE sequencial_titulo_pagar = 14111"_s);
    NoDetalhe(14112, [&] {
        roteiro.answer(QMessageBox::Yes);
        Roda(detalhe->b_exclui_vencimento, [&] { detalhe->b_exclui_vencimentoClick(); });
        EXPECT_TRUE(detalhe->Q_Titulo_Pagar->isEmpty());
        EXPECT_FALSE(detalhe->b_exclui_vencimento->isEnabled());
    });
    EXPECT_TRUE(Titulos(14112).isEmpty());
    EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_mat.vencimentos_nota WHERE sequencial_nota_entrada = 14112"_s).toInt(), 0);
    EXPECT_EQ(banco().scalar(u"SELECT valor FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 14113"_s).toDouble(), 500.0);
}

// Note 14114 without a freight rule: the advance is unlinked only on Yes, the contract title
// unasked; the title of company 83 is neither changed nor deleted (the rights' messages); title
// 14116 changed through the payables detail, then deleted after its question, the tax title 14117
// of its company then due with the latest of the others (14118, in 20 days).
TEST_F(TitulosFreteJanela, UnlinkChangeAndDeleteGoThroughThePayablesWindows)
{
    const auto vinculado = [&](int titulo) {
        return banco().scalar(u"SELECT count(*) FROM tulva_mat.vencimentos_nota WHERE sequencial_titulo_pagar = :t"_s, {{u"t"_s, titulo}}).toInt()
               + banco().scalar(u"SELECT count(*) FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :t"
                                u" AND sequencial_nota_entrada = 14114"_s,
                                {{u"t"_s, titulo}})
                     .toInt();
    };
    const auto vencimento = [&](int titulo) {
        return banco().scalar(u"SELECT data_vencimento::date - current_date FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :t"_s,
                              {{u"t"_s, titulo}});
    };
    const auto vaiPara = [&](int titulo) {
        return detalhe->Q_Titulo_Pagar->locate(u"SEQUENCIAL_TITULO_PAGAR"_s, titulo);
    };
    NoDetalhe(14114, [&] {
        ASSERT_TRUE(vaiPara(14114));
        roteiro.answer(QMessageBox::No);
        Roda(detalhe->b_exclui_vencimento, [&] { detalhe->b_exclui_vencimentoClick(); });
        EXPECT_EQ(roteiro.messages().last().text, u"Deseja DESVINCULAR o título de adiantamento da Nota?"_s);
        EXPECT_EQ(vinculado(14114), 2);
        ASSERT_TRUE(vaiPara(14114));
        roteiro.answer(QMessageBox::Yes);
        Roda(detalhe->b_exclui_vencimento, [&] { detalhe->b_exclui_vencimentoClick(); });
        EXPECT_EQ(vinculado(14114), 0);
        const int mensagens = roteiro.messages().size();
        ASSERT_TRUE(vaiPara(14115));
        Roda(detalhe->b_exclui_vencimento, [&] { detalhe->b_exclui_vencimentoClick(); });
        EXPECT_EQ(roteiro.messages().size(), mensagens);
        EXPECT_EQ(vinculado(14115), 0);

        ASSERT_TRUE(vaiPara(14119));
        Roda(detalhe->b_modifica_vencimento, [&] { detalhe->b_modifica_vencimentoClick(); });
        EXPECT_EQ(roteiro.messages().last().text, u"Usuário não possui direitos para alterar este vencimento !"_s);
        ASSERT_TRUE(vaiPara(14119));
        Roda(detalhe->b_exclui_vencimento, [&] { detalhe->b_exclui_vencimentoClick(); });
        EXPECT_EQ(roteiro.messages().last().text, u"Usuário não possui direitos para excluir este vencimento !"_s);

        ASSERT_TRUE(vaiPara(14116));
        roteiro.onModal([&](QDialog& dlg) {
            auto& d = static_cast<payables::detail::TF_Titulo_Pagar_Detalhe&>(dlg);
            EXPECT_EQ(d.Q_TituloPagar->field(u"SEQUENCIAL_TITULO_PAGAR"_s).asInteger(), 14116);
            EXPECT_FALSE(d.B_Novo->isEnabled());
            d.Q_TituloPagar->field(u"OBSERVACAO"_s).setValue(u"Alterado pela nota"_s);
            d.B_Grava->click();
            return int(QDialog::Accepted);
        });
        Roda(detalhe->b_modifica_vencimento, [&] { detalhe->b_modifica_vencimentoClick(); });
        EXPECT_EQ(detalhe->flag, u"Modifica"_s);
        EXPECT_EQ(banco().scalar(u"SELECT observacao FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 14116"_s).toString(),
                  u"Alterado pela nota"_s);
        ASSERT_TRUE(vaiPara(14116));
        roteiro.answer(QMessageBox::Yes);
        Roda(detalhe->b_exclui_vencimento, [&] { detalhe->b_exclui_vencimentoClick(); });
    });
    EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 14116"_s).toInt(), 0)
        << roteiro.texts().join(u'\n').toStdString();
    EXPECT_EQ(vencimento(14117).toInt(), 20);
    EXPECT_EQ(vencimento(14119).toInt(), 50);
    EXPECT_EQ(vencimento(14118).toInt(), 20);
}

// Note 14115 without a rule: one title of its 400,00 handed to the payables detail with the note's
// values (number, creditor, local company, dates from the entry, "M"); given up there, nothing is
// written.
TEST_F(TitulosFreteJanela, APreparedTitleGoesToThePayablesDetailWithItsValues)
{
    bool mostrou = false, adiantamentos = false;
    NoDetalhe(14115, [&] {
        std::function<int(QDialog&)> passo = [&](QDialog& dlg) {
            auto* detalhePagar = dynamic_cast<payables::detail::TF_Titulo_Pagar_Detalhe*>(&dlg);
            if (!detalhePagar) {
                // The supplier's open advances, offered first while the note is not covered.
                adiantamentos = true;
                roteiro.onModal(passo);
                return int(QDialog::Rejected);
            }
            auto& d = *detalhePagar;
            platform::Query& q = *d.Q_TituloPagar;
            mostrou = true;
            EXPECT_EQ(q.state(), platform::DatasetState::Insert);
            EXPECT_DOUBLE_EQ(q.field(u"VALOR"_s).asFloat(), 400.0);
            EXPECT_EQ(q.field(u"NUMERO_TITULO"_s).asString(), u"14115/1"_s);
            EXPECT_EQ(q.field(u"CODIGO_FORNECEDOR"_s).asInteger(), 4081);
            EXPECT_EQ(q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger(), 14115);
            EXPECT_EQ(q.field(u"CODIGO_EMPRESA"_s).asInteger(), 81);
            EXPECT_EQ(q.field(u"ORIGEM"_s).asString(), u"M"_s);
            EXPECT_EQ(q.field(u"DATA_EMISSAO"_s).asDate(), QDate::currentDate().addDays(-3));
            EXPECT_FALSE(d.B_Novo->isEnabled());
            roteiro.answer(QMessageBox::No);
            d.close();
            return int(QDialog::Rejected);
        };
        roteiro.onModal(passo);
        Roda(detalhe->b_add_vencimento, [&] { detalhe->b_add_vencimentoClick(); });
        EXPECT_EQ(detalhe->flag, u"Adiciona"_s);
    });
    EXPECT_TRUE(adiantamentos);
    EXPECT_TRUE(mostrou) << roteiro.texts().join(u'\n').toStdString();
    EXPECT_TRUE(Titulos(14115).isEmpty());
}

// Note 14116, delivering a purchase order whose payment form gives 45 days: the suggestion, later
// than the 28 minimum days, becomes the prepared title's due date ("S" handed over); saved in the
// payables detail (the costs switched on since ten days ago), the title is split once, at its
// whole value onto the note's distribution: the order's cost row does not split it a second time.
TEST_F(TitulosFreteJanela, APreparedTitleSavedTakesTheSuggestedDateAndItsCost)
{
    const QVariant custoAntes = banco().scalar(u"SELECT data_sistema_custo_ne FROM tulva.config_tulva LIMIT 1"_s);
    banco().execute(u"UPDATE tulva.config_tulva SET data_sistema_custo_ne = current_date - 10"_s);
    const QDate vencimento = QDate::currentDate().addDays(42);
    bool gravou = false;
    NoDetalhe(14116, [&] {
        std::function<int(QDialog&)> passo = [&](QDialog& dlg) {
            auto* detalhePagar = dynamic_cast<payables::detail::TF_Titulo_Pagar_Detalhe*>(&dlg);
            if (!detalhePagar) {
                roteiro.onModal(passo);
                return int(QDialog::Rejected);
            }
            platform::Query& q = *detalhePagar->Q_TituloPagar;
            EXPECT_EQ(q.field(u"DATA_VENCIMENTO"_s).asDate(), vencimento);
            EXPECT_EQ(q.field(u"DATA_VENCIMENTO_ORIGINAL"_s).asDate(), vencimento);
            EXPECT_EQ(q.field(u"NUMERO_TITULO"_s).asString(), u"14116/1"_s);
            detalhePagar->B_Grava->click();
            gravou = !detalhePagar->isVisible();
            if (detalhePagar->isVisible()) {
                roteiro.answer(QMessageBox::No);
                detalhePagar->close();
            }
            return int(QDialog::Accepted);
        };
        roteiro.onModal(passo);
        Roda(detalhe->b_add_vencimento, [&] { detalhe->b_add_vencimentoClick(); });
        EXPECT_EQ(detalhe->InsereDataVencimentoTitulo, u"S"_s);
    });
    banco().execute(u"UPDATE tulva.config_tulva SET data_sistema_custo_ne = :d"_s, {{u"d"_s, custoAntes}});
    EXPECT_TRUE(gravou) << roteiro.texts().join(u'\n').toStdString();
    EXPECT_EQ(Titulos(14116), (QStringList{u"14116/1|400.00|42|N"_s})) << roteiro.texts().join(u'\n').toStdString();
    EXPECT_EQ(Custos(14116), u"14116/1:14111/14111=400.00"_s);
}

// Note 14117 of the carrier: the settled advance 14120 tied in the advances' window offered first,
// the instalments split what it leaves of the note's 1.000,00 (600,00: 199,98, 199,98 and 200,04),
// numbered /1 to /3; a second "Adiciona" on the covered note makes nothing.
TEST_F(TitulosFreteJanela, AdvancesTiedFirstLeaveTheInstalmentsTheRest)
{
    bool vinculou = false;
    NoDetalhe(14117, [&] {
        roteiro.onModal([&](QDialog& d) {
            auto* t = qobject_cast<entry_notes::subforms::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento*>(&d);
            EXPECT_NE(t, nullptr) << d.metaObject()->className();
            if (!t) return int(QDialog::Rejected);
            EXPECT_TRUE(t->Q_Titulo_Adiantamento->locate(u"NUMERO_TITULO"_s, u"AD-14120"_s));
            t->DBGrid1->selectCurrentRow();
            t->SpeedButton1->click();
            vinculou = true;
            return int(QDialog::Rejected);
        });
        Roda(detalhe->b_add_vencimento, [&] { detalhe->b_add_vencimentoClick(); });
        EXPECT_EQ(detalhe->Q_Titulo_Pagar->recordCount(), 4);
    });
    EXPECT_TRUE(vinculou);
    // The advance tied to the note itself takes no place in its instalments' numbers.
    EXPECT_EQ(Titulos(14117), (QStringList{u"14117/1|199.98|27|A"_s, u"14117/2|199.98|57|N"_s, u"14117/3|200.04|87|N"_s,
                                           u"AD-14120|400.00|-5|A"_s}))
        << roteiro.texts().join(u'\n').toStdString();
    // A second "Adiciona" finds the note covered: no title, no message.
    const int mensagens = roteiro.messages().size();
    NoDetalhe(14117, [&] { Roda(detalhe->b_add_vencimento, [&] { detalhe->b_add_vencimentoClick(); }); });
    EXPECT_EQ(Titulos(14117).size(), 4);
    EXPECT_TRUE(roteiro.texts().mid(mensagens).filter(u"Não é possível adicionar"_s).isEmpty());
}

// The prepared title's command with the supplier's open advances declined whenever offered; how
// many times the payables detail showed (each given up), with the step run on it. Every window is
// answered by one handler of the fixture, so no step is left waiting for a window that never came.
class TituloPreparado : public TitulosFreteJanela {
protected:
    int Adiciona(int nota, const std::function<void(payables::detail::TF_Titulo_Pagar_Detalhe&)>& noDetalhePagar = {},
                 const std::function<void()>& antes = {})
    {
        platform::Query& q = console->Q_Nota_Entrada();
        EXPECT_TRUE(q.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, nota)) << nota;
        int mostrou = 0;
        atual_ = [&](QDialog& dlg) {
            if (auto* d = dynamic_cast<payables::detail::TF_Titulo_Pagar_Detalhe*>(&dlg)) {
                ++mostrou;
                if (noDetalhePagar) noDetalhePagar(*d);
                roteiro.answer(QMessageBox::No);
                d->close();
            } else if (&dlg == static_cast<QDialog*>(detalhe)) {
                if (antes) antes();
                try {
                    Roda(detalhe->b_add_vencimento, [&] { detalhe->b_add_vencimentoClick(); });
                } catch (const std::exception& e) {
                    falha_ = QString::fromUtf8(e.what());
                }
                detalhe->Cancela();
                detalhe->B_Sair->click();
            }
            return int(QDialog::Rejected);
        };
        if (!armado_) Arma();
        armado_ = true;
        detalhe->AlteraRegistro(q);
        atual_ = [](QDialog&) { return int(QDialog::Rejected); };
        return mostrou;
    }
    void Arma()
    {
        roteiro.onModal([this](QDialog& d) {
            Arma();
            return atual_(d);
        });
    }
    std::function<int(QDialog&)> atual_;
    bool armado_ = false;
    QString falha_; // the error the last command ended with

    // A setting of the company's configuration for the test, put back after it.
    struct Config {
        TituloPreparado& t;
        QString coluna;
        QVariant antes;
        Config(TituloPreparado& t, const QString& coluna, const QString& valor) : t(t), coluna(coluna)
        {
            antes = t.banco().scalar(u"SELECT %1 FROM tulva.config_tulva LIMIT 1"_s.arg(coluna));
            t.banco().execute(u"UPDATE tulva.config_tulva SET %1 = %2"_s.arg(coluna, valor));
        }
        ~Config() { t.banco().execute(u"UPDATE tulva.config_tulva SET %1 = :v"_s.arg(coluna), {{u"v"_s, antes}}); }
    };
};

// Under insere_titulo_automatico_nf the prepared title is saved at once, the payables detail never
// shown, in one unit with its cost (a refused order cost row leaves no title): note 14118's 400,00 with the note's values and its split onto the note's distribution;
// note 14119, without distribution, with the cost row of its delivered order (300,00 of the note's
// 400,00 over the title's 400,00); note 14120, whose withheld 10,00 leaves nothing, writes nothing.
TEST_F(TituloPreparado, UnderTheAutomaticSwitchTheTitleIsSavedAtOnceWithItsCost)
{
    const Config automatico(*this, u"insere_titulo_automatico_nf"_s, u"1"_s);
    const Config custo(*this, u"data_sistema_custo_ne"_s, u"current_date - 10"_s);
    // Note 14119's order row, written after the payables' save left the title without a split,
    // refused by the table: the title saved before it goes back with it.
    {
        auto dono = TestDatabase::instance().connectAdmin();
        dono->execute(u"CREATE FUNCTION tulva_fin.falha_teste() RETURNS trigger LANGUAGE plpgsql AS "
                      u"$$ BEGIN RAISE EXCEPTION 'falha planejada'; END $$"_s);
        dono->execute(u"CREATE TRIGGER falha_teste BEFORE INSERT ON tulva_fin.custo_titulo_pagar FOR EACH ROW "
                      u"EXECUTE FUNCTION tulva_fin.falha_teste()"_s);
    }
    EXPECT_EQ(Adiciona(14119), 0);
    {
        auto dono = TestDatabase::instance().connectAdmin();
        dono->execute(u"DROP TRIGGER falha_teste ON tulva_fin.custo_titulo_pagar"_s);
        dono->execute(u"DROP FUNCTION tulva_fin.falha_teste()"_s);
    }
    EXPECT_TRUE(falha_.contains(u"falha planejada"_s)) << falha_.toStdString();
    EXPECT_TRUE(Titulos(14119).isEmpty());
    falha_.clear();
    // A title saved at once is then shown in the payables' detail on its stored row (left there
    // without a change, it stays as saved); a cancelled one shows nothing.
    const struct {
        int nota;
        QStringList titulos;
        QString custos;
        int mostrou;
    } casos[] = {
        {14118, {u"14118/1|400.00|25|N"_s}, u"14118/1:14111/14111=400.00"_s, 1},
        {14119, {u"14119/1|400.00|25|N"_s}, u"14119/1:14111/14111=300.00"_s, 1},
        {14120, {}, QString(), 0},
    };
    for (const auto& c : casos) {
        QString mostrado;
        EXPECT_EQ(Adiciona(c.nota,
                           [&](payables::detail::TF_Titulo_Pagar_Detalhe& d) {
                               mostrado = d.Q_TituloPagar->field(u"NUMERO_TITULO"_s).value().toString();
                           }),
                  c.mostrou)
            << c.nota;
        if (c.mostrou) {
            EXPECT_EQ(mostrado, c.titulos.value(0).section(u'|', 0, 0)) << c.nota;
        }
        EXPECT_EQ(Titulos(c.nota), c.titulos) << c.nota << roteiro.texts().join(u'\n').toStdString();
        EXPECT_EQ(Custos(c.nota), c.custos) << c.nota;
        EXPECT_TRUE(falha_.isEmpty()) << c.nota << falha_.toStdString();
    }
    const platform::Result r = banco().exec(
        u"SELECT codigo_fornecedor, codigo_empresa, codigo_empresa_local, origem, data_emissao::date - current_date,"
        u"       data_vencimento_original::date - current_date, numero_titulo_banco"
        u"  FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada = 14118"_s);
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toInt(), 4081);
    EXPECT_EQ(r.value(0, 1).toInt(), 81);
    EXPECT_EQ(r.value(0, 2).toInt(), 81);
    EXPECT_EQ(r.value(0, 3).toString(), u"M"_s);
    EXPECT_EQ(r.value(0, 4).toInt(), -3);
    EXPECT_EQ(r.value(0, 5).toInt(), 25);
    EXPECT_EQ(r.value(0, 6).toString(), u"."_s);
    EXPECT_TRUE(roteiro.texts().filter(u"Não é possível adicionar"_s).isEmpty());
}

// Note 14122's return bulletin: its sales order goes under key 70 and its 50 days from the issue
// become the due date (later than the 28 minimum days); the item's contractual 2,5 % is the
// title's discount, dated with the due date. Note 14121 of a client that is no supplier entity is
// refused before any title.
TEST_F(TituloPreparado, BulletinsGiveTheDueDateAndDiscountAndAClientMustBeASupplier)
{
    const QVariant descontoAntes =
        banco().scalar(u"SELECT gera_desc_tit_acordo_comercial FROM tulva_ven.parametros WHERE codigo_empresa = 81"_s);
    banco().execute(u"UPDATE tulva_ven.parametros SET gera_desc_tit_acordo_comercial = 1 WHERE codigo_empresa = 81"_s);
    const QDate vencimento = QDate::currentDate().addDays(47);
    QString pedidos;
    const int mostrou = Adiciona(14122, [&](payables::detail::TF_Titulo_Pagar_Detalhe& d) {
        platform::Query& q = *d.Q_TituloPagar;
        EXPECT_DOUBLE_EQ(q.field(u"VALOR"_s).asFloat(), 1000.0);
        EXPECT_EQ(q.field(u"DATA_VENCIMENTO"_s).asDate(), vencimento);
        EXPECT_EQ(q.field(u"DATA_VENCIMENTO_ORIGINAL"_s).asDate(), vencimento);
        EXPECT_DOUBLE_EQ(q.field(u"DESCONTO"_s).asFloat(), 2.5);
        EXPECT_EQ(q.field(u"DESC_TIPO_DESCONTO"_s).asString(), u"%"_s);
        EXPECT_EQ(q.field(u"DATA_DESCONTO"_s).asDate(), vencimento);
        EXPECT_EQ(d.OperacaoNota.InsereDataVencimentoTitulo, u"S"_s);
        pedidos = q.database()->connection()
                      .scalar(u"SELECT string_agg(numero::text, ',' ORDER BY numero) FROM tulva.clausula_in WHERE chave = 70"_s)
                      .toString();
    });
    banco().execute(u"UPDATE tulva_ven.parametros SET gera_desc_tit_acordo_comercial = :v WHERE codigo_empresa = 81"_s,
                    {{u"v"_s, descontoAntes}});
    EXPECT_EQ(mostrou, 1) << roteiro.texts().join(u'\n').toStdString();
    EXPECT_EQ(pedidos, u"14122"_s);
    EXPECT_TRUE(Titulos(14122).isEmpty());

    // The category's exit binds the participant to the customer, as typing the category does.
    EXPECT_EQ(Adiciona(14121, {}, [&] { detalhe->DBEdit28Exit(); }), 0);
    EXPECT_TRUE(roteiro.texts().contains(u"Atenção! Este cliente não é um fornecedor!"_s)) << roteiro.texts().join(u'\n').toStdString();
    EXPECT_TRUE(Titulos(14121).isEmpty());
}

} // namespace
} // namespace tulva::test
