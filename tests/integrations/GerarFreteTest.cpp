// "Gerar Frete" headless on real PostgreSQL: the proposals of the manual and the automatic
// composition (the orders under key 0), the sender locked to the company's own entity, who pays by
// the romaneio's FRETE, a price of another company refused, both observation buttons, an empty
// carrier refused before anything is written, the notes under key 1 as GERAR_FRETE reads them, and
// the lookups F3 opens in the code boxes.
#include "FretesSupport.h"

#include "integrations/freight/TF_GerarFrete.h"

#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/DBControls.h"
#include "platform/Error.h"
#include "platform/Query.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace tulva;
using namespace tulva::integrations::freight;

namespace {

class GerarFrete : public test::Fretes {
protected:
    void SetUp() override
    {
        Fretes::SetUp();
        // Romaneio 1632's notes 7011 and 7012 without their bills.
        banco().execute("DELETE FROM tulva_pec.frete_ctrc_nota WHERE id_frete_ctrc IN (16103, 16104)");
        banco().execute("DELETE FROM tulva_mat.nota_entrada WHERE id_frete_ctrc = 16104");
        banco().execute("DELETE FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc IN (16103, 16104)");
    }
    CargaGerarFrete carga(const QVariant& frete = 0)
    {
        return {1632, frete, 1, {{16321, 16321}, {16322, 16322}}};
    }
    // F3 pressed in a box, as the user presses it.
    static void f3(QWidget* caixa)
    {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(caixa, &tecla);
    }
    // The next lookup: its first column's values recorded, the row of the code chosen.
    template <class Dialogo>
    void escolhe(QStringList& listados, const QVariant& codigo)
    {
        ui.onModal([&listados, codigo](QDialog& d) {
            auto& p = dynamic_cast<Dialogo&>(d);
            for (p.Query->first(); !p.Query->eof(); p.Query->next()) listados << p.Query->field(0).asString();
            EXPECT_TRUE(p.Query->locate(p.Query->field(0).name(), codigo)) << codigo.toString().toStdString();
            return int(QDialog::Accepted);
        });
    }
    QString chave(int k)
    {
        return banco().scalar(QStringLiteral("SELECT string_agg(CAST(numero AS varchar), ',' ORDER BY numero) FROM tulva.clausula_in "
                                             " WHERE chave = %1").arg(k)).toString();
    }
};

TEST_F(GerarFrete, TheManualCompositionProposesTheNotesWeightsAndTheCompanysOwnSender)
{
    TF_GerarFrete g(banco(), carga());
    g.Prepara();
    EXPECT_FALSE(g.Automatico());
    EXPECT_TRUE(g.gbManual->isVisibleTo(&g));
    EXPECT_FALSE(g.gbAutomatico->isVisibleTo(&g));
    EXPECT_DOUBLE_EQ(g.edPesoNotas->Value(), 1750) << "1000 + 750 of the notes' items";
    EXPECT_DOUBLE_EQ(g.edConsiderarPeso->Value(), 1750);
    EXPECT_DOUBLE_EQ(g.edQtdeItens->Value(), 70);
    EXPECT_TRUE(g.rbAPagar->isChecked());
    EXPECT_TRUE(g.rbCarne->isChecked());
    EXPECT_EQ(g.edRemetente->Value(), 16011);
    EXPECT_FALSE(g.edRemetente->isEnabled());
    EXPECT_EQ(g.lblNomeRemetente->text(), "Frigorífico Teste Ltda");
    // FRETE 'E' proposes "Pago"; a company without its own entity leaves the sender free.
    banco().execute("UPDATE tulva_fis.empresa SET cgc = '99.999.999/0001-99' WHERE codigo_empresa = 1");
    TF_GerarFrete e(banco(), carga(QStringLiteral("E")));
    e.Prepara();
    EXPECT_TRUE(e.rbPago->isChecked());
    EXPECT_EQ(e.edRemetente->Value(), 0);
    EXPECT_TRUE(e.edRemetente->isEnabled());

    // A price of the company fills the value per ton; one of another company is refused.
    g.edPreco->setValue(1601);
    g.PrecoExit();
    EXPECT_EQ(g.lblPreco->text(), "SÃO PAULO");
    EXPECT_EQ(g.lblTipoPreco->text(), "CARNE");
    EXPECT_DOUBLE_EQ(g.edValorTonelada->Value(), 100);
    g.edPreco->setValue(1603);
    g.PrecoExit();
    EXPECT_EQ(ultima(), "Código preço frete inválido!");
    EXPECT_TRUE(g.lblPreco->text().isEmpty());
    test::SalvaRetrato(g, "gerar_frete_manual.png");
}

TEST_F(GerarFrete, TheObservationButtons)
{
    TF_GerarFrete g(banco(), carga());
    g.Prepara();
    g.B_ObservacaoPadrao->click();
    EXPECT_EQ(g.mmObservacao->toPlainText(), "MERCADORIA TRANSPORTADA SOB RESPONSABILIDADE DO TRANSPORTADOR");
    // The transport observation needs a carrier that accepts it.
    g.mmObservacao->clear();
    g.B_ObservacaoTransporte->click();
    EXPECT_EQ(ultima(), "Informe a Transportadora!");
    g.edTransportadora->setText("1601");
    g.TransportadoraExit();
    EXPECT_EQ(g.lblTransportadora->text(), "Transportes Pantanal Ltda");
    g.B_ObservacaoTransporte->click();
    EXPECT_EQ(ultima(), "Observação não permitida para esta Transportadora! ");
    EXPECT_TRUE(g.mmObservacao->toPlainText().isEmpty());
    banco().execute("UPDATE tulva_ven.transportadora SET aceita_obs_subcontrato = 1 WHERE sequencial_transportadora = 1601");
    banco().execute("UPDATE tulva_ven.romaneio SET marca_veiculo = 'VOLVO' WHERE sequencial_romaneio = 1632");
    g.TransportadoraExit();
    g.mmObservacao->setPlainText("CARGA ");
    g.B_ObservacaoTransporte->click();
    EXPECT_EQ(g.mmObservacao->toPlainText(), "CARGA TRANSPORTE SUBCONTRATADO COM Transportes Pantanal Ltda, PROPRIETARIA DO VEICULO "
                                             "MARCA VOLVO, PLACA HQT 1A23, UF MS");
    // Without a standard observation.
    banco().execute("UPDATE tulva_ven.parametros SET observacao_ctrc = NULL WHERE codigo_empresa = 1");
    g.B_ObservacaoPadrao->click();
    EXPECT_EQ(ultima(), "Observação não cadastrada");
}

TEST_F(GerarFrete, GenerationHandsTheNotesUnderKeyOneAndAnEmptyCarrierWritesNothing)
{
    TF_GerarFrete g(banco(), carga());
    g.Prepara();
    g.edPreco->setValue(1602);
    g.PrecoExit();
    g.edNaturezaManual->setValue(1602);
    g.edConsiderarPeso->setValue(875); // half the notes' weight is billed
    const int antes = conta("SELECT count(*) FROM tulva_pec.frete_ctrc");
    EXPECT_THROW(g.GerarFrete(), platform::Error) << "an empty carrier";
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_pec.frete_ctrc"), antes);
    EXPECT_TRUE(chave(1).isEmpty());

    g.edTransportadora->setText("1601");
    bool registro = false;
    ui.onModal([&](QDialog& r) {
        registro = dynamic_cast<TF_Fretes_CTRC*>(&r) != nullptr;
        return int(QDialog::Rejected);
    });
    g.GerarFrete();
    EXPECT_TRUE(registro);
    EXPECT_EQ(chave(1), "16321,16322") << "the notes, as the procedure read them";
    const platform::Result r = banco().exec("SELECT sequencial_nota_saida, id_entidade_remetente, id_preco_frete, id_natureza_carga, "
                                            "       quempaga, transportadora, peso_frete, valor_subtotal, situacao "
                                            "  FROM tulva_pec.frete_ctrc WHERE sequencial_nota_saida IN (16321, 16322) "
                                            " ORDER BY sequencial_nota_saida");
    ASSERT_EQ(r.rowCount(), 2);
    // Each note's share of the weight considered (1000 and 750 of 1750 for 875), at 80 a ton.
    const double pesos[] = {500, 375};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(r.value(i, 1).toInt(), 16011);
        EXPECT_EQ(r.value(i, 2).toInt(), 1602);
        EXPECT_EQ(r.value(i, 3).toInt(), 1602);
        EXPECT_EQ(r.value(i, 4).toInt(), 1);
        EXPECT_EQ(r.value(i, 5).toInt(), 1601);
        EXPECT_DOUBLE_EQ(r.value(i, 6).toDouble(), pesos[i]);
        EXPECT_DOUBLE_EQ(r.value(i, 7).toDouble(), pesos[i] / 1000 * 80);
        EXPECT_EQ(r.value(i, 8).toString(), "P");
    }
}

TEST_F(GerarFrete, TheAutomaticCompositionTakesTheOrdersUnderKeyZero)
{
    banco().execute("UPDATE tulva_ven.parametros SET calcula_frete_automatico = 1 WHERE codigo_empresa = 1");
    banco().execute("UPDATE tulva_ven.pedido SET valor_frete = 150 WHERE sequencial_pedido = 16321");
    banco().execute("UPDATE tulva_ven.pedido SET valor_frete = 90 WHERE sequencial_pedido = 16322");
    // Order 16321: one line without boxes, 980 kg and 40 units of a product of 0.5 kg packs, 2
    // packs a box, a 0.2 kg packaging and 0.3 kg tare (1.5 kg a unit); order 16322: one box of
    // 740 kg with its lot's tare of 10 kg.
    banco().execute("INSERT INTO tulva_ven.embalagem (codigo_embalagem, descricao, peso) VALUES (1601, 'CAIXA', 0.2)");
    banco().execute("UPDATE tulva_ven.produto SET embalagem_individual = 0.5, quantidade_embalagem = 2, codigo_embalagem = 1601, "
                    "       tara_producao = 0.3 WHERE sequencial_produto = 16001");
    banco().execute("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
                    "       quantidade_peso, quantidade_faturar) VALUES (163211, 16321, 16001, 40, 980, 40), "
                    "       (163221, 16322, 16001, 30, 740, 30)");
    banco().execute("INSERT INTO tulva_pcp.lote_entrada (id_lote_entrada, numero_caixa, tara_total) VALUES (16322, 1, 10)");
    banco().execute("INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso) "
                    "VALUES (163221, 163221, 16322, 740)");
    TF_GerarFrete g(banco(), carga());
    g.Prepara();
    EXPECT_TRUE(g.Automatico());
    EXPECT_FALSE(g.gbManual->isVisibleTo(&g));
    EXPECT_TRUE(g.gbAutomatico->isVisibleTo(&g));
    EXPECT_EQ(chave(0), "16321,16322");
    EXPECT_DOUBLE_EQ(g.edPesoNotas->Value(), 980 + 40 * 1.5 + 740 + 10);
    EXPECT_DOUBLE_EQ(g.edConsiderarPeso->Value(), g.edPesoNotas->Value());
    EXPECT_DOUBLE_EQ(g.edValorTonelada->Value(), 240);
    EXPECT_EQ(g.edTransportadora->text(), "1601") << "the romaneio's carrier";
    EXPECT_EQ(g.lblTransportadora->text(), "Transportes Pantanal Ltda");
    EXPECT_DOUBLE_EQ(g.edQtdeItens->Value(), 70);
    test::SalvaRetrato(g, "gerar_frete_automatico.png");
    // The automatic group's nature and type go to the procedure.
    g.edNaturezaAutomatica->setValue(1601);
    g.rbSebo->setChecked(true);
    ui.onModal([](QDialog&) { return int(QDialog::Rejected); });
    g.GerarFrete();
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_pec.frete_ctrc WHERE sequencial_nota_saida IN (16321, 16322) "
                    "   AND id_natureza_carga = 1601 AND tipo_preco = 3"),
              2);
}

TEST_F(GerarFrete, TheLookupsOfTheCodeBoxesListTheirRowsAndRunTheBoxesExit)
{
    banco().execute("INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social, cgc, aceita_obs_subcontrato) "
                    "VALUES (1602, 'Rodoviário Serra Ltda', '16.002.000/0001-27', 1), "
                    "       (1603, 'Expresso Bonito Ltda', '16.003.000/0001-08', 0)");
    // A company without its own entity, so that the sender box is free.
    banco().execute("UPDATE tulva_fis.empresa SET cgc = '99.999.999/0001-99' WHERE codigo_empresa = 1");
    TF_GerarFrete g(banco(), carga());
    g.Prepara();
    ASSERT_TRUE(g.edRemetente->isEnabled());

    // The sender among the entities of the user's entity setup (type 1: not the supplier 16001).
    QStringList remetentes;
    escolhe<frame::TF_PesquisaGlobal2>(remetentes, 16013);
    f3(g.edRemetente);
    for (const char* e : {"16011", "16012", "16013", "16014", "16015"}) EXPECT_TRUE(remetentes.contains(e)) << e;
    EXPECT_FALSE(remetentes.contains("16001")) << "the supplier's type is not in the setup";
    EXPECT_EQ(g.edRemetente->Value(), 16013);
    EXPECT_EQ(g.lblNomeRemetente->text(), "Empório Dourados");
    EXPECT_EQ(g.lblUfRemetente->text(), "MS");

    // The prices of the current note's company only; the choice fills the value per ton.
    QStringList precos;
    escolhe<frame::TF_PesquisaGlobal2>(precos, 1602);
    f3(g.edPreco);
    EXPECT_TRUE(precos.contains("1601") && precos.contains("1602")) << precos.join(',').toStdString();
    EXPECT_FALSE(precos.contains("1603")) << "1603 is company 16's";
    EXPECT_EQ(g.lblPreco->text(), "DOURADOS");
    EXPECT_EQ(g.lblTipoPreco->text(), "SEBO");
    EXPECT_DOUBLE_EQ(g.edValorTonelada->Value(), 80);

    // The cargo natures not inactive, in either composition's box.
    QStringList naturezas;
    escolhe<frame::TF_PesquisaGlobal2>(naturezas, 1602);
    f3(g.edNaturezaManual);
    EXPECT_TRUE(naturezas.contains("1601") && naturezas.contains("1602")) << naturezas.join(',').toStdString();
    EXPECT_FALSE(naturezas.contains("1603")) << "1603 is inactive";
    EXPECT_EQ(g.edNaturezaManual->Value(), 1602);
    EXPECT_EQ(g.lblNaturezaManual->text(), "FARINHA DE CARNE E OSSO");
    naturezas.clear();
    escolhe<frame::TF_PesquisaGlobal2>(naturezas, 1601);
    f3(g.edNaturezaAutomatica);
    EXPECT_EQ(g.lblNaturezaAutomatica->text(), "CARNE BOVINA RESFRIADA");

    // The carriers that take a subcontracting observation; the choice is read as on leaving the
    // box, so the transport observation follows.
    banco().execute("UPDATE tulva_ven.transportadora SET aceita_obs_subcontrato = 1 WHERE sequencial_transportadora = 1601");
    QStringList transportadoras;
    escolhe<frame::TF_PesquisaGlobal>(transportadoras, 1602);
    f3(g.edTransportadora);
    EXPECT_TRUE(transportadoras.contains("1601") && transportadoras.contains("1602")) << transportadoras.join(',').toStdString();
    EXPECT_FALSE(transportadoras.contains("1603")) << "1603 takes no subcontracting observation";
    EXPECT_EQ(g.edTransportadora->text(), "1602");
    EXPECT_EQ(g.lblTransportadora->text(), "Rodoviário Serra Ltda");
    g.B_ObservacaoTransporte->click();
    EXPECT_TRUE(g.mmObservacao->toPlainText().startsWith("TRANSPORTE SUBCONTRATADO COM Rodoviário Serra Ltda"))
        << g.mmObservacao->toPlainText().toStdString();

    // A lookup left without a choice changes nothing.
    const int antes = ui.modalRuns();
    f3(g.edPreco);
    EXPECT_EQ(ui.modalRuns(), antes + 1);
    EXPECT_EQ(g.lblPreco->text(), "DOURADOS");
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join('|').toStdString();

    // The sender locked to the company's own entity opens no lookup.
    banco().execute("UPDATE tulva_fis.empresa SET cgc = (SELECT cpf_cnpj FROM tulva_ven.entidade WHERE id_entidade = 16011) "
                    " WHERE codigo_empresa = 1");
    TF_GerarFrete p(banco(), carga());
    p.Prepara();
    ASSERT_FALSE(p.edRemetente->isEnabled());
    const int depois = ui.modalRuns();
    f3(p.edRemetente);
    EXPECT_EQ(ui.modalRuns(), depois);
    EXPECT_EQ(p.edRemetente->Value(), 16011);
}

} // namespace
