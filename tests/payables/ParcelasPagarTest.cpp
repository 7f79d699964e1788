// Payable instalments: the numbers, due dates, the entry note's rest and the split's copy as
// tables without a database; then the dialog through the detail's "G&erar Parcelas" on the seed
// "pagar_parcelas": three by "Projeção Dias" with the split copied and adjusted, the note's rest,
// a forecast, a taken number and a failing insert leaving none, a count of 0.
#include "payables/instalments/TF_GerarParcelasContasPagar.h"

#include "frame/FrameTestSupport.h"
#include "frame/TF_Erro.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::payables;
using namespace tulva::payables::instalments;
using namespace Qt::StringLiterals;

namespace {

TEST(NumerosParcelas, CountOnFromTheNumbersInstalmentKeepingPrefixAndSuffix)
{
    const struct {
        const char* numero;
        QStringList esperados;
    } casos[] = {
        {"123-1", {u"123-2"_s, u"123-3"_s, u"123-4"_s}},
        {"123/1", {u"123-2"_s, u"123-3"_s}},
        {"123-1/5", {u"123-2/5"_s, u"123-3/5"_s}},
        {"123/1/5", {u"123-2/5"_s}},
        {"NF77", {u"NF77-2"_s, u"NF77-3"_s}}, // no separator: the number is the prefix
        {"500", {u"500-2"_s, u"500-3"_s}},
        {"123-", {u"123-2"_s}},
        {"123-X", {u"123-1"_s, u"123-2"_s}}, // an instalment that is no number starts at 1
        {"1-2-3/4", {u"1-3/3/4"_s}},         // the suffix as stored
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(NumerosParcelas(QString::fromUtf8(c.numero), int(c.esperados.size())), c.esperados);
    }
    EXPECT_TRUE(NumerosParcelas(u"123-1"_s, 0).isEmpty());
}

TEST(VencimentoParcela, EachModeFromTheBaseDate)
{
    const QDate fimJaneiro(2027, 1, 31);
    const struct {
        const char* nome;
        Prazo prazo;
        QDate base;
        int dias, diaFixo;
        QList<QDate> esperadas; // instalments 1, 2, ...
    } casos[] = {
        {"projection of 30 from 10/01", Prazo::ProjecaoDias, QDate(2027, 1, 10), 30, 0,
         {QDate(2027, 2, 9), QDate(2027, 3, 11), QDate(2027, 4, 10)}},
        {"projection of 0 days", Prazo::ProjecaoDias, QDate(2027, 1, 10), 0, 0, {QDate(2027, 1, 10), QDate(2027, 1, 10)}},
        {"fixed day 15 from 31/01", Prazo::DiaFixo, fimJaneiro, 0, 15, {QDate(2027, 2, 15), QDate(2027, 3, 15)}},
        {"fixed day 31 from 31/01: February's last day", Prazo::DiaFixo, fimJaneiro, 0, 31, {QDate(2027, 2, 28), QDate(2027, 3, 31)}},
        {"fixed day 31 in a leap year", Prazo::DiaFixo, QDate(2028, 1, 31), 0, 31, {QDate(2028, 2, 29), QDate(2028, 3, 31)}},
        {"fixed day 5 from 20/11 over the year's end", Prazo::DiaFixo, QDate(2027, 11, 20), 0, 5, {QDate(2027, 12, 5), QDate(2028, 1, 5)}},
        {"no day typed: the month's last day from a last day", Prazo::DiaFixo, fimJaneiro, 0, 0, {QDate(2027, 2, 28), QDate(2027, 3, 31)}},
        {"no day typed: the same day where it exists", Prazo::DiaFixo, QDate(2027, 1, 30), 0, 0, {QDate(2027, 2, 28), QDate(2027, 3, 30)}},
        {"fixed date", Prazo::DataFixa, QDate(2027, 1, 10), 30, 15, {QDate(2027, 1, 10), QDate(2027, 1, 10), QDate(2027, 1, 10)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        for (int i = 0; i < c.esperadas.size(); ++i)
            EXPECT_EQ(VencimentoParcela(c.prazo, c.base, i + 1, c.dias, c.diaFixo), c.esperadas[i]) << "instalment " << i + 1;
    }
    EXPECT_FALSE(VencimentoParcela(Prazo::ProjecaoDias, QDate(), 1, 30, 0).isValid());
}

TEST(RestoNota, OnlyARestAboveZeroReplacesTheValue)
{
    EXPECT_EQ(RestoNota(1000, 550), std::optional<double>(450));
    EXPECT_EQ(RestoNota(1000, 999.99), std::optional<double>(0.01));
    EXPECT_FALSE(RestoNota(1000, 1000));
    EXPECT_FALSE(RestoNota(1000, 1200)); // more than the note: the value stays
}

TEST(CopiaRateio, TheLastRowTakesTheDifferenceUpOrDown)
{
    const auto linhas = [](std::initializer_list<double> valores) {
        std::vector<LinhaRateio> v;
        int i = 0;
        for (double x : valores) v.push_back({.objeto = ++i, .empenho = 1500 + i, .origem = u"A"_s, .historico = 7, .valor = x});
        return v;
    };
    const struct {
        const char* nome;
        std::vector<LinhaRateio> origem;
        double parcela;
        std::vector<double> esperados;
    } casos[] = {
        {"split equal to the instalment", linhas({100, 200}), 300, {100, 200}},
        {"split below: the last goes up", linhas({100, 150}), 300, {100, 200}},
        {"split above: the last goes down", linhas({100, 200}), 250, {100, 150}},
        {"cents", linhas({33.33, 33.33}), 66.67, {33.33, 33.34}},
        {"one row takes the whole instalment", linhas({80}), 450, {450}},
        {"no split, no copy", {}, 300, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto copia = CopiaRateio(c.origem, c.parcela);
        ASSERT_EQ(copia.size(), c.esperados.size());
        for (size_t i = 0; i < copia.size(); ++i) {
            EXPECT_DOUBLE_EQ(copia[i].valor, c.esperados[i]);
            EXPECT_EQ(copia[i].objeto, c.origem[i].objeto);
            EXPECT_EQ(copia[i].empenho, c.origem[i].empenho);
            EXPECT_EQ(copia[i].historico, c.origem[i].historico);
        }
    }
}

TEST(ChecaPrevisao, LocalCompanyThenEmissionDate)
{
    EXPECT_EQ(ChecaPrevisao({}, QDate(2027, 1, 5))->texto, u"É necessário informar a Empresa Local!  "_s);
    EXPECT_EQ(ChecaPrevisao(u" "_s, {})->texto, u"É necessário informar a Empresa Local!  "_s);
    EXPECT_EQ(ChecaPrevisao(16, {})->texto, u"É necessário informar data de Emissão!  "_s);
    EXPECT_FALSE(ChecaPrevisao(16, QDate(2027, 1, 5)));
}

class ParcelasPagar : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "pagar", "pagar_parcelas"});
        detail::RegistraJanelaDetalhe();
        RegistraGerarParcelas();
    }

    void SetUp() override
    {
        banco().exec(u"BEGIN"_s);
        lista = std::make_unique<titles::TF_Titulo_Pagar>();
    }
    void TearDown() override
    {
        lista.reset();
        banco().exec(u"ROLLBACK"_s);
    }

    platform::Connection& banco() { return biblioteca.banco(); }
    detail::TF_Titulo_Pagar_Detalhe& d() { return *dynamic_cast<detail::TF_Titulo_Pagar_Detalhe*>(lista->F_Titulo_Pagar_Detalhe); }
    QVariant sql(const QString& s, const platform::Params& p = {}) { return banco().scalar(s, p); }
    double titulos() { return sql(u"SELECT count(*) FROM tulva_fin.titulo_pagar"_s).toDouble(); }
    double custos() { return sql(u"SELECT count(*) FROM tulva_fin.custo_titulo_pagar"_s).toDouble(); }
    QString ultima() const { return ui.texts().isEmpty() ? QString() : ui.texts().last(); }

    // The instalments of the list's title through the detail's "G&erar Parcelas": the dialog as
    // `preenche` leaves it, "&OK" confirmed; the dialog's v_new_sequencial is returned, and the
    // title the list reopened on is kept in `reaberto`.
    double gera(double chave, const std::function<void(TF_GerarParcelasContasPagar&)>& preenche)
    {
        double novo = -1;
        EXPECT_TRUE(lista->AbreNoTitulo(chave)) << chave;
        ui.onModal([&](QDialog&) {
            ui.onModal([&](QDialog& janela) {
                auto& dialogo = dynamic_cast<TF_GerarParcelasContasPagar&>(janela);
                preenche(dialogo);
                ui.answer(QMessageBox::Yes);
                dialogo.B_OK->click();
                novo = dialogo.v_new_sequencial;
                return int(QDialog::Accepted);
            });
            d().B_GerarParcelas->click();
            reaberto = lista->Q_TituloPagar->field(u"SEQUENCIAL_TITULO_PAGAR"_s).value().toDouble();
            d().Cancela(); // nothing left to ask about on the close
            if (d().isVisible()) d().close();
            return int(QDialog::Rejected);
        });
        lista->B_Altera->click();
        return novo;
    }

    // The instalments of a source, in key order: number, due date, value, origin, emission, local.
    struct Parcela {
        QString numero;
        QDate vencimento, vencimentoOriginal, emissao;
        double valor;
        QString origem;
        double local;
        QString observacao;
        double chave;
    };
    std::vector<Parcela> parcelas(double origem)
    {
        const platform::Result r = banco().exec(uR"(
            SELECT n.numero_titulo, n.data_vencimento::date, n.data_vencimento_original::date, n.data_emissao::date, n.valor,
                   n.origem, n.codigo_empresa_local, n.observacao, n.sequencial_titulo_pagar
              FROM tulva_fin.titulo_pagar n, tulva_fin.titulo_pagar o
             WHERE o.sequencial_titulo_pagar = :origem AND n.sequencial_titulo_pagar > 15300
               AND n.codigo_fornecedor = o.codigo_fornecedor AND n.codigo_empresa = o.codigo_empresa
             ORDER BY n.sequencial_titulo_pagar)"_s,
                                                {{u"origem"_s, origem}});
        std::vector<Parcela> v;
        for (int i = 0; i < r.rowCount(); ++i)
            v.push_back({r.value(i, 0).toString(), r.value(i, 1).toDate(), r.value(i, 2).toDate(), r.value(i, 3).toDate(),
                         r.value(i, 4).toDouble(), r.value(i, 5).toString(), r.value(i, 6).toDouble(), r.value(i, 7).toString(),
                         r.value(i, 8).toDouble()});
        return v;
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<titles::TF_Titulo_Pagar> lista;
    double reaberto = 0;
};

// Three by "Projeção Dias" of 30 from the first due date: numbers counted on, due dates 30 days
// apart, the value and the source's columns copied, its split copied with the last row taking the
// difference (the source's split is 50 short); the list reopens on the last one, the source is
// unchanged.
TEST_F(ParcelasPagar, ThreeByProjectionCopyTheTitleAndItsSplitAdjusted)
{
    banco().execute(u"UPDATE tulva_fin.custo_titulo_pagar SET valor = 150 WHERE id_custo_titulo_pagar = 15202"_s);
    // The source as the copy could change it: number, value, due dates, its split.
    const QString kFonte = uR"(
        SELECT t.numero_titulo || t.valor || t.data_vencimento || t.data_vencimento_original
               || (SELECT string_agg(c.valor::text, ',' ORDER BY c.id_custo_titulo_pagar) FROM tulva_fin.custo_titulo_pagar c
                    WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
          FROM tulva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 15201)"_s;
    const QString fonte = sql(kFonte).toString();
    const double novo = gera(15201, [](TF_GerarParcelasContasPagar& g) {
        EXPECT_EQ(g.Edit1->text(), u"1"_s);
        EXPECT_EQ(g.Label7->text(), u"300,00"_s);
        EXPECT_TRUE(g.rbProjecaoDias->isChecked());
        EXPECT_TRUE(g.rbManterOrigem->isChecked());
        EXPECT_FALSE(g.pnlPrevisao->isVisible());
        EXPECT_EQ(g.cxDateEdit1->date(), QDate(2027, 1, 10));
        g.Edit1->setText(u"3"_s);
        test::SalvaRetrato(g, u"gerar_parcelas_pagar.png"_s);
    });
    EXPECT_EQ(ultima(), u"Parcelas geradas com sucesso !"_s);
    const auto p = parcelas(15201);
    ASSERT_EQ(p.size(), 3u);
    const QStringList numeros{u"100-2"_s, u"100-3"_s, u"100-4"_s};
    const QList<QDate> datas{QDate(2027, 2, 9), QDate(2027, 3, 11), QDate(2027, 4, 10)};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p[i].numero, numeros[i]);
        EXPECT_EQ(p[i].vencimento, datas[i]);
        EXPECT_EQ(p[i].vencimentoOriginal, datas[i]);
        EXPECT_EQ(p[i].valor, 300);
        EXPECT_EQ(p[i].origem, u"D"_s);
        EXPECT_EQ(p[i].emissao, QDate(2027, 1, 5));
        EXPECT_EQ(p[i].local, 15);
        EXPECT_EQ(p[i].observacao, u"copiada"_s);
        const platform::Result c = banco().exec(uR"(
            SELECT codigo_empenho, codigo_objeto_custo, origem, id_historico, valor FROM tulva_fin.custo_titulo_pagar
             WHERE sequencial_titulo_pagar = :t ORDER BY id_custo_titulo_pagar)"_s,
                                                {{u"t"_s, p[i].chave}});
        ASSERT_EQ(c.rowCount(), 2);
        EXPECT_EQ(c.value(0, 0).toDouble(), 1501);
        EXPECT_EQ(c.value(0, 1).toDouble(), 15);
        EXPECT_EQ(c.value(0, 2).toString(), u"A"_s);
        EXPECT_EQ(c.value(0, 4).toDouble(), 100);
        EXPECT_EQ(c.value(1, 0).toDouble(), 1502);
        EXPECT_TRUE(c.value(1, 1).isNull());
        EXPECT_EQ(c.value(1, 3).toDouble(), 7);
        EXPECT_EQ(c.value(1, 4).toDouble(), 200);
        // The copy's rows sum to the instalment.
        EXPECT_EQ(sql(u"SELECT sum(valor) FROM tulva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = :t"_s,
                      {{u"t"_s, p[i].chave}})
                      .toDouble(),
                  p[i].valor);
    }
    EXPECT_EQ(novo, p.back().chave);
    EXPECT_EQ(reaberto, p.back().chave);
    EXPECT_EQ(d().gerou_parcela, 1);
    EXPECT_EQ(sql(kFonte).toString(), fonte);
}

// A title of an entry note: the last instalment takes the note's rest (its total less every title
// of the note, the instalments made before it included), shown as "Valor Parcela"; a source
// without split gives instalments without split. A note already covered keeps the value.
TEST_F(ParcelasPagar, TheLastInstalmentTakesTheEntryNotesRest)
{
    const double antes = custos();
    QString mostrado;
    gera(15202, [&](TF_GerarParcelasContasPagar& g) {
        g.Edit1->setText(u"3"_s);
        g.rbDiaFixo->setChecked(true);
        g.edtDiaFixo->setText(u"31"_s);
        QObject::connect(g.B_OK, &QPushButton::clicked, &g, [&] { mostrado = g.Label7->text(); });
    });
    EXPECT_EQ(ultima(), u"Parcelas geradas com sucesso !"_s);
    auto p = parcelas(15202);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].numero, u"NF77-2"_s);
    EXPECT_EQ(p[0].vencimento, QDate(2027, 2, 28));
    EXPECT_EQ(p[1].vencimento, QDate(2027, 3, 31));
    EXPECT_EQ(p[2].vencimento, QDate(2027, 4, 30));
    EXPECT_EQ(p[0].valor, 100);
    EXPECT_EQ(p[1].valor, 100);
    EXPECT_EQ(p[2].valor, 1000 - (100 + 250 + 100 + 100)); // 450
    EXPECT_EQ(p[2].origem, u"M"_s);
    EXPECT_EQ(mostrado, u"450,00"_s);
    EXPECT_EQ(custos(), antes);

    // Covered now (1000 = 100 + 250 + 100 + 100 + 450): two more keep the value.
    gera(15202, [&](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(u"1"_s); });
    EXPECT_EQ(ultima(), u"Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!"_s);
    banco().execute(u"UPDATE tulva_fin.titulo_pagar SET numero_titulo = 'NF78' WHERE sequencial_titulo_pagar = 15202"_s);
    gera(15202, [&](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(u"2"_s); });
    p = parcelas(15202);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[3].numero, u"NF78-2"_s);
    EXPECT_EQ(p[4].valor, 100);
}

// A forecast: every instalment of origin "P" with the typed emission date and local company, and
// the value for the last one too (no rest of the entry note). Its two refusals make nothing.
TEST_F(ParcelasPagar, AForecastTakesTheTypedEmissionAndLocalAndTheValue)
{
    const double antes = titulos();
    gera(15202, [&](TF_GerarParcelasContasPagar& g) {
        g.rbPrevisao->setChecked(true);
        EXPECT_TRUE(g.pnlPrevisao->isVisible());
        EXPECT_EQ(g.EditEmpresaLocal->text(), u"15"_s);
        EXPECT_EQ(g.cxDateEdit2->date(), QDate(2027, 1, 5));
        g.EditEmpresaLocal->clear();
    });
    EXPECT_EQ(ultima(), u"É necessário informar a Empresa Local!  "_s);
    EXPECT_EQ(titulos(), antes);

    gera(15202, [&](TF_GerarParcelasContasPagar& g) {
        g.Edit1->setText(u"2"_s);
        g.rbDataFixa->setChecked(true);
        g.rbPrevisao->setChecked(true);
        g.EditEmpresaLocal->setText(u"16"_s);
        g.EditEmpresaLocalExit();
        EXPECT_EQ(g.Label10->text(), u"Frigorífico Sem Parâmetros"_s);
        g.cxDateEdit2->setDate(QDate(2027, 1, 20));
    });
    EXPECT_EQ(ultima(), u"Parcelas geradas com sucesso !"_s);
    const auto p = parcelas(15202);
    ASSERT_EQ(p.size(), 2u);
    for (const auto& x : p) {
        EXPECT_EQ(x.origem, u"P"_s);
        EXPECT_EQ(x.emissao, QDate(2027, 1, 20));
        EXPECT_EQ(x.local, 16);
        EXPECT_EQ(x.valor, 100);
        EXPECT_EQ(x.vencimento, QDate(2027, 1, 10));
    }
}

// Five from "500" where "500-4" is stored: the third number is taken, so none is made, the
// warning says so and the list stays on the source. A count of 0 makes nothing and says so.
TEST_F(ParcelasPagar, ATakenNumberOrACountOfZeroMakesNone)
{
    const double antes = titulos(), antesCustos = custos();
    const double novo = gera(15203, [](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(u"5"_s); });
    EXPECT_EQ(ultima(), u"Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!"_s);
    EXPECT_EQ(novo, 0);
    EXPECT_EQ(reaberto, 15203);
    EXPECT_EQ(titulos(), antes);

    for (const char* n : {"0", "-2"}) {
        SCOPED_TRACE(n);
        gera(15201, [n](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(QString::fromLatin1(n)); });
        EXPECT_EQ(ultima(), u"Digite a quantidade de parcelas !"_s);
        EXPECT_EQ(titulos(), antes);
    }
    EXPECT_EQ(custos(), antesCustos);
}

// A species that requires the split: the detail's Verifica_Rateio refuses a source whose split is
// 50 short before anything is made; once it adds up to the cent the instalments are made.
TEST_F(ParcelasPagar, TheSourcesSplitMustAddUpForASpeciesThatRequiresIt)
{
    banco().execute(u"UPDATE tulva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1 WHERE sequencial_especie_titulo = 151"_s);
    banco().execute(u"UPDATE tulva_fin.custo_titulo_pagar SET valor = 150 WHERE id_custo_titulo_pagar = 15202"_s);
    const double antes = titulos();
    const double novo = gera(15201, [](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(u"2"_s); });
    EXPECT_EQ(ultima(), u"O total do rateio custo ( 250,00 ) não confere com o \r\nvalor do título ( 300,00 ) !"_s);
    EXPECT_EQ(novo, 0);
    EXPECT_EQ(titulos(), antes);

    banco().execute(u"UPDATE tulva_fin.custo_titulo_pagar SET valor = 200 WHERE id_custo_titulo_pagar = 15202"_s);
    gera(15201, [](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(u"2"_s); });
    EXPECT_EQ(ultima(), u"Parcelas geradas com sucesso !"_s);
    EXPECT_EQ(titulos(), antes + 2);
}

// A failure while writing (the third number is too long for the column) leaves none of the
// instalments nor their splits: the error reaches the error form, v_new_sequencial is 0.
TEST_F(ParcelasPagar, AFailingInsertLeavesNoInstalment)
{
    const QString numero = QString(58, u'X') + u"-7"_s; // 60 characters; "-10" makes 61
    banco().execute(u"UPDATE tulva_fin.titulo_pagar SET numero_titulo = :n WHERE sequencial_titulo_pagar = 15201"_s,
                    {{u"n"_s, numero}});
    const double antes = titulos(), antesCustos = custos();
    QString erro;
    const double novo = gera(15201, [&](TF_GerarParcelasContasPagar& g) {
        g.Edit1->setText(u"3"_s);
        ui.onModal([&](QDialog& janela) {
            if (auto* f = qobject_cast<frame::TF_Erro*>(&janela)) erro = f->L_Mensagem->text();
            return int(QDialog::Accepted);
        });
    });
    EXPECT_EQ(novo, 0);
    EXPECT_EQ(titulos(), antes);
    EXPECT_EQ(custos(), antesCustos);
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_NE(ultima(), u"Parcelas geradas com sucesso !"_s);
}

} // namespace
