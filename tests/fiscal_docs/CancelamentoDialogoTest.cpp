// The cancellation dialog on real widgets over the console's selected notes, one table of cases:
// the justification's length, the plain view, one reader note under "Desistência da Venda" (no
// reception, one not closed, of another note, without items, a good one), "Novo Faturamento"
// (transfer complete, incomplete, undone on "&Sair"), the destination equal to the origin, a
// composed product as the destination's second item, several notes under each reason, and the
// automatic reception column that cannot be edited.
#include "CancelamentoSupport.h"

#include "fiscal_docs/dialogs/TF_eDocCancelamento.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/Uncaught.h"
#include "support/Retrato.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tulva;
using namespace tulva::fiscal_docs;
using dialogs::TF_eDocCancelamento;

namespace {

const QString kJustificativa = QStringLiteral("Cliente desistiu da compra");

// A handler run as the user's action: its refusal (a silent abort) ends only that action.
void Tenta(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const platform::Abort&) {
    }
}

class Dialogo : public test::ConsoleCancelamento {
protected:
    void SetUp() override
    {
        ConsoleCancelamento::SetUp();
        semeia(QStringLiteral(R"(
            UPDATE tulva_nfe.nota_fiscal SET sequencial_nota = id_nota_fiscal WHERE id_nota_fiscal BETWEEN 7101 AND 7151;
            INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social) VALUES (31, 'Açougue Central')
                ON CONFLICT (codigo_cliente) DO NOTHING;
            INSERT INTO tulva_ven.entidade (id_entidade, nome, fantasia) VALUES (31, 'Açougue Central', 'Central')
                ON CONFLICT (id_entidade) DO UPDATE SET fantasia = excluded.fantasia;
            INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, romaneio_composicao)
            VALUES (100, 12, 'PICANHA', 0), (300, 34, 'KIT CHURRASCO', 1);
            UPDATE tulva_ven.pedido SET codigo_cliente = 31, situacao = 'F' WHERE sequencial_pedido IN (7105, 7112);
            INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, expedido, modo_embarque)
            VALUES (71051, 7105, 100, 1, 'L'), (71121, 7112, 100, 1, 'L');
            INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto,
                                                    quantidade, peso, id_lote)
            VALUES (5001, 71051, 900, 100, 2, 10.5, 77), (5002, 71051, 901, 100, 2, 10.5, 77), (5003, 71121, 902, 100, 1, 5, 77);
            -- Destinations: 8001 and 8002 approved in romaneio 81, 8003 with a composed second item.
            INSERT INTO tulva_ven.romaneio (sequencial_romaneio, expedido) VALUES (81, 0);
            INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio)
            VALUES (8001, 1001, 1, 31, 'A', 81), (8002, 1002, 1, 31, 'A', 81), (8003, 1003, 1, 31, 'A', 81);
            INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, expedido)
            VALUES (80011, 8001, 100, 0), (80021, 8002, 100, 0), (80031, 8003, 100, 0), (80032, 8003, 300, 0);
            -- Receptions of note 7105: 31 closed with an item, 32 open, 34 closed without items;
            -- 33 closed with an item, of note 7112.
            INSERT INTO tulva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, sequencial_nota_saida,
                                                    data_recepcao, data_encerramento)
            VALUES (31, 1, 'N', 7105, '2026-03-17', '2026-03-17'), (32, 1, 'N', 7105, '2026-03-17', NULL),
                   (33, 1, 'N', 7112, '2026-03-17', '2026-03-17'), (34, 1, 'N', 7105, '2026-03-17', '2026-03-17');
            INSERT INTO tulva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade)
            VALUES (1, 31, 100, 2), (2, 32, 100, 2), (3, 33, 100, 1);
        )"));
    }
    // One statement at a time, each ending its line with ";".
    void semeia(const QString& sql)
    {
        for (const QString& comando : sql.split(QStringLiteral(";\n"))) {
            QStringList linhas;
            for (const QString& l : comando.split(u'\n'))
                if (!l.trimmed().startsWith(QStringLiteral("--"))) linhas << l;
            if (!linhas.join(u'\n').trimmed().isEmpty()) banco().execute(linhas.join(u'\n'));
        }
    }
    void parametros(bool exige, bool automatica)
    {
        banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET exige_recepcao_cancelamento = :e, realiza_recepcao_auto = :a "
                                       "WHERE codigo_empresa = 1"),
                        {{QStringLiteral("e"), exige ? 1 : 0}, {QStringLiteral("a"), automatica ? 1 : 0}});
    }
    // The order and box number of box `numero`.
    QString ondeEsta(int numero)
    {
        return banco()
            .scalar(QStringLiteral("SELECT i.sequencial_pedido FROM tulva_ven.item_pedido_lote l JOIN tulva_ven.item_pedido i "
                                   "ON i.sequencial_item_pedido = l.sequencial_item_pedido WHERE l.numero_caixa = :n"),
                    {{QStringLiteral("n"), numero}})
            .toString();
    }
    // The transfer window as the user leaves it, once its show moved what it could.
    void fechaTransferencia()
    {
        ui.onModal([](QDialog& d) {
            d.close();
            return int(QDialog::Accepted);
        });
    }
    static void digita(QLineEdit* campo, const QString& texto, const std::function<void()>& saida)
    {
        campo->setText(texto);
        Tenta(saida);
    }
};

struct Caso {
    const char* nome;
    QList<int> notas;
    bool romaneio = true;
    bool exige = false, automatica = false;
    // What the user does in the dialog (the fixture gives the means).
    std::function<void(TF_eDocCancelamento&)> passo;
    QStringList mensagens;           // shown, in this order, among the dialog's texts
    bool confirmado = false;
    std::function<void(const TF_eDocCancelamento&)> confere = {};
};

} // namespace

TEST_F(Dialogo, TheDialogsCasesOneByOne)
{
    const QString recepcaoNaoEncerrada =
        QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!");
    const QString concluida = QStringLiteral("Transferência Concluída");
    const QString restaram = QStringLiteral("ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição "
                                            "pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em "
                                            "\"Transferência Expedição.");
    const QString desfazRecusado = QStringLiteral(
        "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o Pedido de "
        "Destino! Por favor, clique novamente em \"Transferência Expedição\" de todos os Pedidos de Destino");
    const auto ok = [](const QString& j) {
        return [j](TF_eDocCancelamento& d) {
            d.MemoJustificativaCancelamento->setPlainText(j);
            Tenta([&] { d.B_OKClick(); });
        };
    };
    const QList<Caso> casos = {
        {"14 characters refused, then 15 accepted", {7105}, true, false, false,
         [](TF_eDocCancelamento& d) {
             d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Erro de emissã"));
             Tenta([&] { d.B_OKClick(); });
             d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Erro de emissão"));
             Tenta([&] { d.B_OKClick(); });
         },
         {QStringLiteral("A justificativa deve conter mais de 15 caracteres!")}, true},
        {"the plain view outside the romaneio tab", {}, false, true, false,
         [&](TF_eDocCancelamento& d) {
             EXPECT_FALSE(d.pnlMotivo->isVisible());
             EXPECT_FALSE(d.pnlRecepcao->isVisible());
             EXPECT_FALSE(d.pnlDestino->isVisible());
             EXPECT_FALSE(d.pnlVariosDocumentos->isVisible());
             ok(kJustificativa)(d);
         },
         {}, true,
         [](const TF_eDocCancelamento& d) {
             EXPECT_EQ(d.dados().motivo, "D");
             EXPECT_EQ(d.dados().id_recepcao_produto, 0);
             EXPECT_EQ(d.dados().sequencial_pedido_destino, 0);
         }},
        {"one reader note, D: no reception, one open, another note's, one without items, then a good one", {7105}, true, true, false,
         [&](TF_eDocCancelamento& d) {
             EXPECT_TRUE(d.pnlRecepcao->isVisible());
             EXPECT_TRUE(d.edtRecepcaoFisica->isEnabled());
             EXPECT_FALSE(d.edtPedidoDestino->isEnabled());
             ok(kJustificativa)(d);
             for (const char* r : {"32", "33", "34"}) digita(d.edtRecepcaoFisica, QString::fromLatin1(r), [&] { d.edtRecepcaoFisicaExit(); });
             digita(d.edtRecepcaoFisica, QStringLiteral("31"), [&] { d.edtRecepcaoFisicaExit(); });
             ok(kJustificativa)(d);
         },
         {QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e a "
                         "mesma se encontra sem preenchimento! Por favor, verifique!"),
          recepcaoNaoEncerrada, recepcaoNaoEncerrada, recepcaoNaoEncerrada},
         true,
         [](const TF_eDocCancelamento& d) {
             EXPECT_EQ(d.dados().motivo, "D");
             EXPECT_EQ(d.dados().id_recepcao_produto, 31);
         }},
        {"one reader note, N: refused until the transfer is complete", {7105}, true, false, false,
         [&](TF_eDocCancelamento& d) {
             d.rdbNovoFaturamento->setChecked(true);
             Tenta([&] { d.rdbNovoFaturamentoClick(); });
             EXPECT_TRUE(d.edtPedidoDestino->isEnabled());
             EXPECT_TRUE(d.btnTransferirExpedicao->isVisible());
             digita(d.edtPedidoDestino, QStringLiteral("8001"), [&] { d.edtPedidoDestinoExit(); });
             ok(kJustificativa)(d);
             fechaTransferencia();
             d.btnTransferirExpedicaoClick();
             EXPECT_TRUE(d.chkTransferencia->isChecked());
             EXPECT_EQ(ondeEsta(900), "8001");
             ok(kJustificativa)(d);
         },
         {restaram, concluida}, true,
         [&](const TF_eDocCancelamento& d) {
             EXPECT_EQ(d.dados().motivo, "N");
             EXPECT_EQ(d.dados().sequencial_pedido_destino, 8001);
             EXPECT_EQ(ondeEsta(901), "8001") << "kept: the dialog was confirmed";
         }},
        {"one reader note, N: an incomplete transfer is said and refused", {7105}, true, false, false,
         [&](TF_eDocCancelamento& d) {
             // A composed origin is moved by hand: the show moves nothing.
             banco().execute(QStringLiteral("UPDATE tulva_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 100"));
             d.rdbNovoFaturamento->setChecked(true);
             d.rdbNovoFaturamentoClick();
             d.edtPedidoDestino->setText(QStringLiteral("8002"));
             fechaTransferencia();
             d.btnTransferirExpedicaoClick();
             EXPECT_FALSE(d.chkTransferencia->isChecked());
             banco().execute(QStringLiteral("UPDATE tulva_ven.produto SET romaneio_composicao = 0 WHERE sequencial_produto = 100"));
             ok(kJustificativa)(d);
             Tenta([&] { d.B_SairClick(); });
         },
         {QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para "
                         "o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\""),
          restaram},
         false, [&](const TF_eDocCancelamento&) { EXPECT_EQ(ondeEsta(900), "7105"); }},
        {"one reader note, N: leaving with Sair undoes the transfer", {7105}, true, false, false,
         [&](TF_eDocCancelamento& d) {
             d.rdbNovoFaturamento->setChecked(true);
             d.rdbNovoFaturamentoClick();
             d.edtPedidoDestino->setText(QStringLiteral("8001"));
             fechaTransferencia();
             d.btnTransferirExpedicaoClick();
             EXPECT_EQ(ondeEsta(900), "8001");
             d.B_SairClick();
             EXPECT_FALSE(d.isVisible());
         },
         {concluida}, false,
         [&](const TF_eDocCancelamento&) {
             EXPECT_EQ(ondeEsta(900), "7105");
             EXPECT_EQ(ondeEsta(901), "7105");
         }},
        {"one reader note, N: a destination whose shipped romaneio holds other orders' boxes is refused and emptied", {7105}, true,
         false, false,
         [&](TF_eDocCancelamento& d) {
             banco().execute(QStringLiteral("UPDATE tulva_ven.romaneio SET expedido = 1 WHERE sequencial_romaneio = 81"));
             banco().execute(QStringLiteral("INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, "
                                            "numero_caixa, sequencial_produto, quantidade) VALUES (5009, 80021, 909, 100, 1)"));
             d.rdbNovoFaturamento->setChecked(true);
             d.rdbNovoFaturamentoClick();
             digita(d.edtPedidoDestino, QStringLiteral("8001"), [&] { d.edtPedidoDestinoExit(); });
             EXPECT_EQ(d.edtPedidoDestino->text(), "");
             Tenta([&] { d.B_SairClick(); });
         },
         {QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!")},
         false},
        {"a database failure while closing undoes nothing, is shown and keeps the dialog open", {7105}, true, false, false,
         [&](TF_eDocCancelamento& d) {
             d.rdbNovoFaturamento->setChecked(true);
             d.rdbNovoFaturamentoClick();
             d.edtPedidoDestino->setText(QStringLiteral("8001"));
             fechaTransferencia();
             d.btnTransferirExpedicaoClick();
             EXPECT_EQ(ondeEsta(900), "8001");
             {
                 // The undo's writes fail: a read-only stretch of the test's own unit, ended by
                 // its rollback, which leaves the transfer as it was.
                 platform::Transaction somenteLeitura(banco());
                 banco().execute(QStringLiteral("SET LOCAL transaction_read_only = on"));
                 QString erro;
                 platform::setUncaughtHandler([&](std::exception_ptr e) {
                     try {
                         std::rethrow_exception(e);
                     } catch (const std::exception& x) {
                         erro = QString::fromUtf8(x.what());
                     }
                 });
                 d.B_SairClick();
                 platform::setUncaughtHandler({});
                 EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
                 EXPECT_TRUE(erro.contains(QStringLiteral("read-only"))) << erro.toStdString();
                 somenteLeitura.rollback();
             }
             EXPECT_EQ(ondeEsta(900), "8001");
             d.B_SairClick();
             EXPECT_FALSE(d.isVisible());
             EXPECT_EQ(ondeEsta(900), "7105");
         },
         {concluida}, false},
        {"closing and going back to D are refused while the undo of a transfer fails", {7105}, true, false, false,
         [&](TF_eDocCancelamento& d) {
             d.rdbNovoFaturamento->setChecked(true);
             d.rdbNovoFaturamentoClick();
             d.edtPedidoDestino->setText(QStringLiteral("8001"));
             fechaTransferencia();
             d.btnTransferirExpedicaoClick();
             // The origin's product turns composed: its boxes cannot come back by themselves.
             banco().execute(QStringLiteral("UPDATE tulva_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 100"));
             d.rdbDesistenciaVenda->setChecked(true);
             Tenta([&] { d.rdbDesistenciaVendaClick(); });
             EXPECT_TRUE(d.rdbNovoFaturamento->isChecked());
             d.B_SairClick();
             EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
             EXPECT_EQ(ondeEsta(900), "8001");
             banco().execute(QStringLiteral("UPDATE tulva_ven.produto SET romaneio_composicao = 0 WHERE sequencial_produto = 100"));
             d.B_SairClick();
             EXPECT_FALSE(d.isVisible());
             EXPECT_EQ(ondeEsta(900), "7105");
         },
         {concluida, desfazRecusado, desfazRecusado}, false},
        {"the searches list the note's closed receptions with items and the free approved orders", {7105}, true, true, false,
         [&](TF_eDocCancelamento& d) {
             // Only reception 31 is closed, of this note and has items.
             ui.onModal([](QDialog& p) {
                 auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(p);
                 EXPECT_EQ(pesquisa.Query->recordCount(), 1);
                 QTest::keyClick(pesquisa.DBGrid1, Qt::Key_Return);
                 return pesquisa.result();
             });
             Tenta([&] { d.btnPesquisaRecepcao->click(); });
             EXPECT_EQ(d.edtRecepcaoFisica->text(), "31");
             d.rdbNovoFaturamento->setChecked(true);
             d.rdbNovoFaturamentoClick();
             QStringList pedidos;
             ui.onModal([&](QDialog& p) {
                 auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(p);
                 for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                     pedidos << pesquisa.Query->field(0).asString();
                 return int(QDialog::Rejected);
             });
             Tenta([&] { d.btnPesquisaPedido->click(); });
             EXPECT_EQ(pedidos, (QStringList{"8003", "8002", "8001"}));
             Tenta([&] { d.B_SairClick(); });
         },
         {}, false},
        {"a destination with a product of a similar group", {7105}, true, false, false,
         [&](TF_eDocCancelamento& d) {
             banco().execute(QStringLiteral("INSERT INTO tulva_ven.grupo_produto (sequencial_produto, produto_substituido) VALUES (400, 100)"));
             d.rdbNovoFaturamento->setChecked(true);
             d.rdbNovoFaturamentoClick();
             digita(d.edtPedidoDestino, QStringLiteral("8002"), [&] { d.edtPedidoDestinoExit(); });
             Tenta([&] { d.B_SairClick(); });
         },
         {QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência "
                         "de produtos Expedidos manualmente! ")},
         false},
        {"the destination equal to the origin", {7105}, true, false, false,
         [&](TF_eDocCancelamento& d) {
             banco().execute(QStringLiteral("UPDATE tulva_ven.pedido SET situacao = 'A', sequencial_romaneio = 81 WHERE sequencial_pedido = 7105"));
             banco().execute(QStringLiteral("DELETE FROM tulva_ven.item_pedido_lote WHERE sequencial_item_pedido = 71051"));
             d.rdbNovoFaturamento->setChecked(true);
             d.rdbNovoFaturamentoClick();
             digita(d.edtPedidoDestino, QStringLiteral("7105"), [&] { d.edtPedidoDestinoExit(); });
             EXPECT_EQ(d.newPedido, 0);
             Tenta([&] { d.B_SairClick(); });
         },
         {QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ")}, false},
        {"a composed product as the destination's second item", {7105}, true, false, false,
         [&](TF_eDocCancelamento& d) {
             d.rdbNovoFaturamento->setChecked(true);
             d.rdbNovoFaturamentoClick();
             digita(d.edtPedidoDestino, QStringLiteral("8003"), [&] { d.edtPedidoDestinoExit(); });
             Tenta([&] { d.B_SairClick(); });
         },
         {QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência "
                         "de produtos Expedidos manualmente!")},
         false},
        {"several notes, D with receptions required", {7105, 7112}, true, true, false,
         [&](TF_eDocCancelamento& d) {
             EXPECT_TRUE(d.pnlVariosDocumentos->isVisible());
             EXPECT_TRUE(d.vVariosDocumentosComLeitor);
             platform::Query& q = *janela->Q_NFeSelecionada;
             EXPECT_EQ(q.recordCount(), 2);
             ASSERT_TRUE(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7105));
             q.edit();
             q.field(QStringLiteral("ID_RECEPCAO_PRODUTO")).setValue(31);
             q.post();
             ok(kJustificativa)(d);
             ASSERT_TRUE(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7112));
             q.edit();
             q.field(QStringLiteral("ID_RECEPCAO_PRODUTO")).setValue(33);
             q.post();
             ok(kJustificativa)(d);
         },
         {QStringLiteral("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada para "
                         "Documento Nº 7112,\r e a mesma se encontra sem preenchimento! Por favor, verifique!")},
         true,
         [&](const TF_eDocCancelamento& d) {
             EXPECT_EQ(d.dados().motivo, "D");
             EXPECT_EQ(janela->Q_NFeSelecionada->lookup(QStringLiteral("ID_NOTA_FISCAL"), {7112}, QStringLiteral("ID_RECEPCAO_PRODUTO")).toInt(), 33);
         }},
        {"several notes, N: refused while a note is not transferred", {7105, 7112}, true, false, false,
         [&](TF_eDocCancelamento& d) {
             d.rdbNovoFaturamento->setChecked(true);
             d.rdbNovoFaturamentoClick();
             EXPECT_TRUE(d.pnlVariosDocumentos->isVisible());
             EXPECT_FALSE(d.btnTransferirExpedicao->isVisible());
             platform::Query& q = *janela->Q_NFeSelecionada;
             for (const auto& [nota, destino] : {std::pair{7105, 8001}, std::pair{7112, 8002}}) {
                 ASSERT_TRUE(q.locate(QStringLiteral("ID_NOTA_FISCAL"), nota));
                 q.edit();
                 q.field(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).setValue(destino);
                 q.post();
             }
             ASSERT_TRUE(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7105));
             fechaTransferencia();
             d.transferirLinha();
             d.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Pedido refeito para novo faturamento"));
             test::SalvaRetrato(d, QStringLiteral("cancelamento.png"));
             ok(kJustificativa)(d);
             ASSERT_TRUE(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7112));
             fechaTransferencia();
             d.transferirLinha();
             ok(kJustificativa)(d);
         },
         {concluida, restaram, concluida}, true,
         [&](const TF_eDocCancelamento&) {
             EXPECT_EQ(ondeEsta(900), "8001");
             EXPECT_EQ(ondeEsta(902), "8002");
         }},
        {"several notes, N: leaving with Sair undoes each row's transfer", {7105, 7112}, true, false, false,
         [&](TF_eDocCancelamento& d) {
             d.rdbNovoFaturamento->setChecked(true);
             d.rdbNovoFaturamentoClick();
             platform::Query& q = *janela->Q_NFeSelecionada;
             for (const auto& [nota, destino] : {std::pair{7105, 8001}, std::pair{7112, 8002}}) {
                 ASSERT_TRUE(q.locate(QStringLiteral("ID_NOTA_FISCAL"), nota));
                 q.edit();
                 q.field(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).setValue(destino);
                 q.post();
                 fechaTransferencia();
                 d.transferirLinha();
             }
             EXPECT_EQ(ondeEsta(902), "8002");
             d.B_SairClick();
             EXPECT_FALSE(d.isVisible());
         },
         {concluida, concluida}, false,
         [&](const TF_eDocCancelamento&) {
             EXPECT_EQ(ondeEsta(900), "7105");
             EXPECT_EQ(ondeEsta(902), "7112");
             EXPECT_EQ(janela->Q_NFeSelecionada->lookup(QStringLiteral("ID_NOTA_FISCAL"), {7105},
                                                        QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).toInt(), 0);
         }},
        {"several notes, N: Enter in the destination column checks the row's order", {7105, 7112}, true, false, false,
         [&](TF_eDocCancelamento& d) {
             d.rdbNovoFaturamento->setChecked(true);
             d.rdbNovoFaturamentoClick();
             platform::Query& q = *janela->Q_NFeSelecionada;
             platform::DBGrid& grade = *d.DBGridDocumentos;
             const int coluna = grade.columnOfField(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"));
             ASSERT_GE(coluna, 0);
             for (const auto& [nota, destino] : {std::pair{7105, 8003}, std::pair{7112, 8002}}) {
                 ASSERT_TRUE(q.locate(QStringLiteral("ID_NOTA_FISCAL"), nota));
                 q.edit();
                 q.field(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).setValue(destino);
                 grade.setCurrentIndex(grade.model()->index(q.recNo() - 1, coluna));
                 // The refusal ends inside the dialog's handler: nothing leaves the key press.
                 QTest::keyClick(&grade, Qt::Key_Return);
             }
             EXPECT_EQ(q.recNo(), 2) << "the refused row keeps the focus; the good one moves on";
             Tenta([&] { d.B_SairClick(); });
         },
         {QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência "
                         "de produtos Expedidos manualmente!")},
         false},
        {"several notes, automatic reception: the column shows but is not edited", {7105, 7112}, true, false, true,
         [&](TF_eDocCancelamento& d) {
             EXPECT_TRUE(d.pnlVariosDocumentos->isVisible());
             const int coluna = d.DBGridDocumentos->columnOfField(QStringLiteral("ID_RECEPCAO_PRODUTO"));
             ASSERT_GE(coluna, 0);
             EXPECT_TRUE(d.DBGridDocumentos->columns()[coluna].visible);
             EXPECT_TRUE(d.DBGridDocumentos->columns()[coluna].readOnly);
             EXPECT_FALSE(d.DBGridDocumentos->columns()[coluna].onButton);
             ok(kJustificativa)(d);
         },
         {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        parametros(c.exige, c.automatica);
        const qsizetype antes = ui.texts().size();
        bool confirmado = false;
        noConsole(
            [&](console::TF_eDoc& j) {
                if (c.romaneio) marca(j, c.notas);
                j.selecionarNFe();
                TF_eDocCancelamento d(j);
                ui.onModal([&](QDialog&) {
                    c.passo(d);
                    return int(QDialog::Accepted);
                });
                platform::Dialogs::exec(d);
                confirmado = d.dados().cancelamento_nota;
                EXPECT_EQ(confirmado, d.vConfirma);
                if (c.confere) c.confere(d);
            },
            c.romaneio ? 0 : 7105);
        EXPECT_EQ(confirmado, c.confirmado);
        EXPECT_EQ(ui.texts().mid(antes), c.mensagens);
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

TEST_F(Dialogo, TheDatabaseCancellationTakesEachRowsReceptionInTheSeveralNotesViewAndTheBoxsInTheSingleOne)
{
    parametros(true, false);
    const auto cancela = [&](const QList<int>& notas, const std::function<void(TF_eDocCancelamento&)>& passo) {
        noConsole([&](console::TF_eDoc& j) {
            marca(j, notas);
            ui.answer(QMessageBox::Yes);
            ui.onModal([&](QDialog& d) {
                auto& c = static_cast<TF_eDocCancelamento&>(d);
                c.MemoJustificativaCancelamento->setPlainText(kJustificativa);
                passo(c);
                Tenta([&] { c.B_OKClick(); });
                return int(QDialog::Accepted);
            });
            j.btnCancela->click();
        });
    };
    cancela({7105, 7112}, [&](TF_eDocCancelamento&) {
        platform::Query& q = *janela->Q_NFeSelecionada;
        for (const auto& [nota, recepcao] : {std::pair{7105, 31}, std::pair{7112, 33}}) {
            ASSERT_TRUE(q.locate(QStringLiteral("ID_NOTA_FISCAL"), nota));
            q.edit();
            q.field(QStringLiteral("ID_RECEPCAO_PRODUTO")).setValue(recepcao);
            q.post();
        }
    });
    QStringList c = rotinas("cancelar_nfe");
    ASSERT_EQ(c.size(), 2) << ui.texts().join('\n').toStdString();
    EXPECT_EQ(c[0].section(':', 0, 0) + "/" + c[0].section('|', 3, 5), "7105/D|31|NULL");
    EXPECT_EQ(c[1].section(':', 0, 0) + "/" + c[1].section('|', 3, 5), "7112/D|33|NULL");
    EXPECT_EQ(situacao(7105), "C");

    banco().execute(QStringLiteral("DELETE FROM tulva_nfe.pkg_nota_fiscal_chamada"));
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 7105"));
    host::ServicoEmissaoLocal::Documento d;
    for (const auto& x : servidor.documentos())
        if (x.chave == test::ChaveCancelamento(7105)) d = x;
    d.situacao = QStringLiteral("AUTORIZADA");
    servidor.defineDocumento(d);
    cancela({7105}, [](TF_eDocCancelamento& dialogo) { dialogo.edtRecepcaoFisica->setText(QStringLiteral("31")); });
    c = rotinas("cancelar_nfe");
    ASSERT_EQ(c.size(), 1) << ui.texts().join('\n').toStdString();
    EXPECT_EQ(c[0].section('|', 3, 5), "D|31|NULL");
}
