// The purchase-order links headless on real PostgreSQL through the detail window and its picker
// "Detalhes Ordem Compra", seed ordens_compra_nota: typed orders checked by the lookup's rule
// (blanks, a branch's, another supplier's, another company's, one tied to an open note, one closed
// by hand), the link, its order's items and the header totals written in one unit, a failing
// generation leaving no link and no item, the single-order parameter and the emission rule.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/base/OrdensCompraNota.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "platform/Abort.h"
#include "frame/TF_PesquisaGlobal.h"
#include "platform/DBControls.h"
#include "support/Retrato.h"


#include <QLabel>
#include <QWindow>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

using entry_notes::subforms::TF_Nota_Entrada_Detalhe_Ordem_Novo;

class OrdensCompraJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), {"postagem_itens_entrada", "ordens_compra_nota"},
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 13801"_s);
    }
    void SetUp() override
    {
        entry_notes::detail::RegistraJanelaOrdemCompra();
        JanelaItemEntrada::SetUp();
        picker = qobject_cast<TF_Nota_Entrada_Detalhe_Ordem_Novo*>(detalhe->F_Nota_Entrada_Detalhe_Ordem_Novo.data());
        ASSERT_NE(picker, nullptr);
    }
    void TearDown() override
    {
        ApagaFalhas();
        for (const char* sql : {"DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 13801",
                                "DELETE FROM tulva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 13801",
                                "UPDATE tulva_mat.nota_entrada SET total_produtos = 0, valor_servico = 0, valor_ipi = 0, descontos = 0, "
                                "despesas_acessorias = 0, valor_total = 0 WHERE sequencial_nota_entrada = 13801",
                                "UPDATE tulva_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = 0 WHERE numero = 12701"})
            banco().execute(QString::fromUtf8(sql));
        JanelaItemEntrada::TearDown();
    }
    // The add command on note 13801, the step run in the picker on its new row.
    void NoPicker(const std::function<void()>& passo, bool geraItens = false)
    {
        NoDetalhe(13801, [&] {
            detalhe->GERAR_ITEM_ENTRADA = geraItens ? 1 : 0;
            roteiro.onModal([&](QDialog& janela) {
                EXPECT_EQ(&janela, picker);
                passo();
                return int(QDialog::Rejected);
            });
            ASSERT_TRUE(detalhe->b_add_ordem->isEnabled());
            detalhe->b_add_ordemClick();
        });
    }
    // The order typed into the picker and its box left.
    void Digita(const QString& numero)
    {
        picker->DBEdit1->setText(numero);
        picker->DBEdit1Exit();
    }
    int Conta(const QString& tabela)
    {
        return int(Escalar(u"SELECT count(*) FROM "_s + tabela + u" WHERE sequencial_nota_entrada = 13801"_s));
    }
    double Escalar(const QString& sql) { return banco().scalar(sql).toDouble(); }
    TF_Nota_Entrada_Detalhe_Ordem_Novo* picker = nullptr;
};

TEST_F(OrdensCompraJanela, TypedOrdersAreCheckedByTheLookupsRule)
{
    const struct {
        const char* caso;
        QString digitado;
        int numero; // 0: refused
    } casos[] = {
        {"the supplier's", u"OC 13801"_s, 13801},
        {"blanks on both sides", u"  OC 13801  "_s, 13801},
        {"a branch's", u"OC 13802"_s, 13802},
        {"another supplier's", u"OC 13803"_s, 0},
        {"another company's", u"OC 13804"_s, 0},
        {"tied to an open note", u"12707/2026"_s, 0},
        {"closed by hand", u"OC 13805"_s, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        NoPicker([&] {
            platform::Query& q = *detalhe->Q_Ordem_Compra_Entregue;
            const qsizetype vistas = roteiro.texts().size();
            Digita(c.digitado);
            const QStringList textos = roteiro.texts().mid(vistas);
            if (c.numero) {
                EXPECT_TRUE(textos.isEmpty()) << textos.join(u" | "_s).toStdString();
                EXPECT_EQ(q.field(u"NUMERO_ORDEM_COMPRA"_s).asInteger(), c.numero);
                EXPECT_EQ(q.field(u"ANO_ORDEM_COMPRA"_s).asInteger(), 2026);
                EXPECT_FALSE(picker->Edit1->text().isEmpty());
            } else {
                EXPECT_EQ(textos, QStringList{entry_notes::kMsgOrdemNaoCadastrada});
                EXPECT_TRUE(q.field(u"NUMERO_ORDEM"_s).isNull());
            }
        });
    }
    EXPECT_EQ(Conta(u"tulva_mat.ordem_compra_entregue"_s), 0) << "nothing saved while the picker was only left";
}

// With item generation on, saving the link writes it, the order's pending items and the header
// totals: goods 50,00, services 30,00, IPI 1,50 and, with services on the note, the orders'
// discount 2,00 and surcharges 3,00; the link listed when the note opens again. Picture of the
// picker with the order found (docs/entry_notes/ordem-compra-nota.png).
TEST_F(OrdensCompraJanela, ThePickerLinksTheOrderWithItsItemsAndTotals)
{
    NoPicker(
        [&] {
            Digita(u"OC 13801"_s);
            SalvaRetrato(*picker, u"ordem-compra-nota.png"_s);
            picker->B_GravaClick();
            EXPECT_FALSE(picker->isVisible());
            EXPECT_EQ(detalhe->Q_Item_Entrada->recordCount(), 2);
        },
        true);
    EXPECT_EQ(Conta(u"tulva_mat.ordem_compra_entregue"_s), 1);
    EXPECT_EQ(Conta(u"tulva_mat.item_entrada"_s), 2);
    NoDetalhe(13801, [&] {
        EXPECT_EQ(detalhe->Q_Ordem_Compra_Entregue->recordCount(), 1);
        EXPECT_EQ(detalhe->Q_Ordem_Compra_Entregue->field(u"NUMERO_ORDEM"_s).asString(), u"OC 13801"_s);
    });
    const platform::Result n = banco().exec(
        u"SELECT total_produtos, valor_servico, valor_ipi, descontos, despesas_acessorias FROM tulva_mat.nota_entrada "
        u"WHERE sequencial_nota_entrada = 13801"_s);
    EXPECT_DOUBLE_EQ(n.value(0, u"total_produtos"_s).toDouble(), 50.00);
    EXPECT_DOUBLE_EQ(n.value(0, u"valor_servico"_s).toDouble(), 30.00);
    EXPECT_DOUBLE_EQ(n.value(0, u"valor_ipi"_s).toDouble(), 1.50);
    EXPECT_DOUBLE_EQ(n.value(0, u"descontos"_s).toDouble(), 2.00);
    EXPECT_DOUBLE_EQ(n.value(0, u"despesas_acessorias"_s).toDouble(), 3.00);
}

// A generation that fails writes neither the link nor an item; the picker keeps the order typed.
TEST_F(OrdensCompraJanela, AFailingGenerationLeavesNoLinkNorItem)
{
    Falha("tulva_mat.item_entrada", "INSERT");
    NoPicker(
        [&] {
            Digita(u"OC 13801"_s);
            try {
                picker->B_GravaClick();
                ADD_FAILURE() << "no failure";
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("falha planejada"), std::string::npos) << e.what();
            }
            platform::Query& q = *detalhe->Q_Ordem_Compra_Entregue;
            EXPECT_EQ(q.state(), platform::DatasetState::Insert);
            EXPECT_EQ(q.field(u"NUMERO_ORDEM"_s).asString(), u"OC 13801"_s);
        },
        true);
    EXPECT_EQ(Conta(u"tulva_mat.ordem_compra_entregue"_s), 0);
    EXPECT_EQ(Conta(u"tulva_mat.item_entrada"_s), 0);
}

// "&Novo" saves the link and generates its order's items whatever the setting, then offers a new
// row; the delete command asks first and removes the link on Yes only.
TEST_F(OrdensCompraJanela, NovoGeneratesTheSavedOrdersItemsAndTheDeleteAsksFirst)
{
    NoPicker([&] {
        Digita(u"OC 13801"_s);
        picker->B_NovoClick();
        platform::Query& q = *detalhe->Q_Ordem_Compra_Entregue;
        EXPECT_EQ(q.state(), platform::DatasetState::Insert);
        EXPECT_TRUE(q.field(u"NUMERO_ORDEM"_s).isNull());
    });
    EXPECT_EQ(Conta(u"tulva_mat.ordem_compra_entregue"_s), 1);
    EXPECT_EQ(Conta(u"tulva_mat.item_entrada"_s), 2);
    NoDetalhe(13801, [&] {
        roteiro.answer(QMessageBox::No);
        detalhe->b_exclui_ordemClick();
        EXPECT_EQ(Conta(u"tulva_mat.ordem_compra_entregue"_s), 1) << "No keeps the link";
        const qsizetype vistas = roteiro.texts().size();
        roteiro.answer(QMessageBox::Yes);
        detalhe->b_exclui_ordemClick();
        EXPECT_EQ(roteiro.texts().mid(vistas), QStringList{u"Deseja excluir registro?"_s});
        EXPECT_EQ(Conta(u"tulva_mat.ordem_compra_entregue"_s), 0);
    });
}

// Company 81 allows one order per note: a listed link refuses the add before the picker opens.
TEST_F(OrdensCompraJanela, TheSingleOrderParameterRefusesASecondOrder)
{
    banco().execute(u"INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) "
                    u"VALUES (13801, 2026, 13801)"_s);
    NoDetalhe(13801, [&] {
        const int modais = roteiro.modalRuns();
        const qsizetype vistas = roteiro.texts().size();
        detalhe->b_add_ordemClick();
        EXPECT_EQ(roteiro.modalRuns(), modais) << "the picker does not open";
        EXPECT_EQ(roteiro.texts().mid(vistas), QStringList{entry_notes::kMsgVariasOrdensCompra});
    });
    EXPECT_EQ(Conta(u"tulva_mat.ordem_compra_entregue"_s), 1);
}

// The link row's own check: the order by its trimmed number in the supplier's family, whatever
// its company; an unrelated supplier's refused; a link stored meanwhile refuses a second one.
TEST_F(OrdensCompraJanela, TheLinkRowIsCheckedBeforeItsPost)
{
    const QString inexistente = entry_notes::kMsgOrdemInexistente;
    const struct {
        const char* caso;
        QString numero;
        int ordem; // 0: refused
    } casos[] = {
        {"trimmed", u" OC 13801 "_s, 13801},
        {"the branch's", u"OC 13802"_s, 13802},
        {"another company's, of the family", u"OC 13804"_s, 13804},
        {"an unrelated supplier's", u"OC 13803"_s, 0},
    };
    NoDetalhe(13801, [&] {
        platform::Query& q = *detalhe->Q_Ordem_Compra_Entregue;
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            q.insert();
            q.field(u"NUMERO_ORDEM"_s).setValue(c.numero);
            const qsizetype vistas = roteiro.texts().size();
            if (c.ordem) {
                EXPECT_NO_THROW(q.post());
                EXPECT_EQ(q.field(u"NUMERO_ORDEM_COMPRA"_s).asInteger(), c.ordem);
                EXPECT_EQ(q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger(), 13801);
                EXPECT_TRUE(roteiro.texts().mid(vistas).isEmpty());
                q.revertRecord();
            } else {
                EXPECT_THROW(q.post(), platform::Abort);
                EXPECT_EQ(roteiro.texts().mid(vistas), QStringList{inexistente});
                q.cancel();
            }
        }
        // A link stored by someone else meanwhile: the single-order parameter refuses the post.
        banco().execute(u"INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, "
                        u"numero_ordem_compra) VALUES (13801, 2026, 13802)"_s);
        q.insert();
        q.field(u"NUMERO_ORDEM"_s).setValue(u"OC 13801"_s);
        const qsizetype vistas = roteiro.texts().size();
        EXPECT_THROW(q.post(), platform::Abort);
        EXPECT_EQ(roteiro.texts().mid(vistas), QStringList{entry_notes::kMsgVariasOrdensCompra});
        q.cancel();
    });
}

// With the category's emission check, the branch's order issued after the note is refused with
// both dates and nothing is written.
TEST_F(OrdensCompraJanela, AnOrderIssuedAfterTheNoteIsRefused)
{
    banco().execute(u"UPDATE tulva_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = 1 WHERE numero = 12701"_s);
    NoPicker(
        [&] {
            Digita(u"OC 13802"_s);
            const qsizetype vistas = roteiro.texts().size();
            EXPECT_THROW(picker->B_GravaClick(), platform::Abort);
            EXPECT_EQ(roteiro.texts().mid(vistas),
                      QStringList{u"A emissão da ordem compra (05/12/2026) não pode ser maior que a emissão da nota (01/12/2026) !"_s});
        },
        true);
    EXPECT_EQ(Conta(u"tulva_mat.ordem_compra_entregue"_s), 0);
    EXPECT_EQ(Conta(u"tulva_mat.item_entrada"_s), 0);
}

// The picker's lookup lists the family's eligible orders of the company with their values in the
// Brazilian form; the row chosen fills the picker, whose save links it; the detail window's
// purchase-order group then lists the link. Pictures of the lookup and of the group
// (docs/entry_notes/pesquisa-ordens-compra-nota.png, ordens-compra-grupo.png).
TEST_F(OrdensCompraJanela, TheLookupsRowChosenIsLinkedAndListedInTheGroup)
{
    NoPicker(
        [&] {
            QStringList documentos;
            QString valor;
            roteiro.onModal([&](QDialog& d) {
                auto* p = qobject_cast<frame::TF_PesquisaGlobal*>(&d);
                EXPECT_NE(p, nullptr);
                if (!p) return int(QDialog::Rejected);
                for (p->Query->first(); !p->Query->eof(); p->Query->next()) documentos << p->Query->field(u"Documento"_s).asString();
                EXPECT_TRUE(p->Query->locate(u"Documento"_s, u"OC 13801"_s));
                valor = p->Query->field(u"Valor"_s).displayText();
                p->resize(900, 260);
                SalvaRetrato(*p, u"pesquisa-ordens-compra-nota.png"_s);
                return int(QDialog::Accepted);
            });
            picker->b_pesquisaClick();
            EXPECT_EQ(documentos, QStringList({u"OC 13801"_s, u"OC 13802"_s}));
            EXPECT_EQ(valor, u"80,00"_s);
            EXPECT_EQ(picker->DBEdit1->text(), u"OC 13801"_s);
            picker->B_GravaClick();
            EXPECT_FALSE(picker->isVisible());
        },
        true);
    EXPECT_EQ(Conta(u"tulva_mat.ordem_compra_entregue"_s), 1);
    EXPECT_EQ(Conta(u"tulva_mat.item_entrada"_s), 2);
    NoDetalhe(13801, [&] {
        EXPECT_EQ(detalhe->Q_Ordem_Compra_Entregue->recordCount(), 1);
        EXPECT_EQ(detalhe->Q_Ordem_Compra_Entregue->field(u"NUMERO_ORDEM"_s).asString(), u"OC 13801"_s);
        // The group as it shows in the window at a fixed geometry, tall enough for the header's groups.
        if (!qEnvironmentVariableIsEmpty("TULVA_SCREENSHOT_DIR")) {
            // Out of the maximised state first (the platform applies it later), then the geometry.
            detalhe->setWindowState(Qt::WindowNoState);
            EXPECT_TRUE(QTest::qWaitFor([&] { return detalhe->windowHandle()->windowStates() == Qt::WindowNoState; }, 5000));
            detalhe->setGeometry(0, 0, 1320, 1220);
            EXPECT_TRUE(QTest::qWaitFor([&] { return detalhe->width() >= 1309 && detalhe->height() >= 1214; }, 5000));
            SalvaRetrato(*detalhe->GroupBox1, u"ordens-compra-grupo.png"_s);
        }
    });
}

} // namespace
} // namespace tulva::test
