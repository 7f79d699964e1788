// The return reasons' register on real rows: a new reason's defaults and save, the active and
// inactive lists, and the weight-shrink lock of a saved reason.
#include "receivables/devolucoes/TF_MotivoDevolucao.h"

#include "frame/FrameTestSupport.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::receivables::devolucoes;

namespace {

class MotivoDevolucao : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute("BEGIN");
        banco().execute("INSERT INTO tulva_ven.setor_ocorrencia_devolucao VALUES (1, 'LOGISTICA'), (2, 'COMERCIAL')");
        banco().execute("INSERT INTO tulva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, "
                        "confirmar_motivo, ativo) VALUES (901, 'AVARIA', 0, 0, 1), (902, 'QUEBRA', 1, 1, 1), "
                        "(903, 'ANTIGO', 0, 1, 0)");
        lista = std::make_unique<TF_MotivoDevolucao>();
        lista->show();
    }
    void TearDown() override
    {
        lista.reset();
        banco().execute("ROLLBACK");
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    platform::Query& tabela() { return *lista->MainTable; }
    QStringList linhas()
    {
        QStringList l;
        for (int i = 0; i < tabela().recordCount(); ++i)
            l << QStringLiteral("%1 %2 %3 %4")
                     .arg(tabela().valueAt(i, tabela().field("CODIGO_MOTIVO_DEVOLUCAO_VENDA")).toString(),
                          tabela().valueAt(i, tabela().field("DESCRICAO")).toString(),
                          tabela().valueAt(i, tabela().field("DESCRICAO_QUEBRA_PESO")).toString(),
                          tabela().valueAt(i, tabela().field("DESCRICAO_CONFIRMAR")).toString());
        return l;
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<TF_MotivoDevolucao> lista;
};

TEST_F(MotivoDevolucao, ListsActiveOrInactiveReasonsAsTheRadioGroupChooses)
{
    EXPECT_EQ(linhas(), (QStringList{"901 AVARIA Não Não", "902 QUEBRA Sim Sim"}));
    lista->rbInativo->click();
    EXPECT_EQ(linhas(), QStringList{"903 ANTIGO Não Sim"});
    lista->rbAtivo->click();
    EXPECT_EQ(tabela().recordCount(), 2);
    lista->resize(760, 300);
    test::SalvaRetrato(*lista, QStringLiteral("motivo_devolucao.png"));
}

TEST_F(MotivoDevolucao, ANewReasonTakesItsDefaultsAndSavedInactiveLeavesTheActiveList)
{
    const double proximo = banco().scalar("SELECT CASE WHEN is_called THEN last_value + 1 ELSE last_value END FROM tulva_ven.sq_motivo_devolucao_venda").toDouble();
    ui.onModal([&](QDialog&) {
        TF_MotivoDevolucaoDetalhe& d = *lista->Detalhe();
        // Shown before it is saved: "Não" for the weight shrink and "Sim" for the confirmation.
        EXPECT_EQ(tabela().field("DESCRICAO_QUEBRA_PESO").asString(), "Não");
        EXPECT_EQ(tabela().field("DESCRICAO_CONFIRMAR").asString(), "Sim");
        EXPECT_EQ(d.lblCodigo->text().toDouble(), proximo);
        EXPECT_TRUE(d.chkQuebraPeso->isEnabled());
        EXPECT_FALSE(d.chkQuebraPeso->isChecked());
        EXPECT_TRUE(d.chkConfirmarMotivo->isChecked());
        EXPECT_TRUE(d.chkAtivo->isChecked());
        // No validation of its own: no description and no sector are stored as they are.
        d.chkAtivo->click();
        d.chkQuebraPeso->click();
        d.B_Grava->click();
        return QDialog::Accepted;
    });
    lista->B_Novo->click();
    EXPECT_EQ(ui.modalRuns(), 1);
    const auto r = banco().exec("SELECT descricao, quebra_peso, confirmar_motivo, ativo, id_setor_ocorrencia_devolucao "
                                "FROM tulva_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = :c",
                                {{"c", proximo}});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_TRUE(r.value(0, 0).isNull());
    EXPECT_EQ(r.value(0, 1).toInt(), 1);
    EXPECT_EQ(r.value(0, 2).toInt(), 1);
    EXPECT_EQ(r.value(0, 3).toInt(), 0);
    EXPECT_TRUE(r.value(0, 4).isNull());
    EXPECT_EQ(tabela().recordCount(), 2); // not among the active ones
    lista->rbInativo->click();
    EXPECT_TRUE(linhas().contains(QStringLiteral("%1  Sim Sim").arg(proximo)));
}

TEST_F(MotivoDevolucao, ASavedWeightShrinkReasonKeepsItsBoxLocked)
{
    struct Caso {
        int codigo;
        bool marcado, editavel;
    };
    for (const Caso c : {Caso{901, false, true}, Caso{902, true, false}}) {
        ASSERT_TRUE(tabela().locate("CODIGO_MOTIVO_DEVOLUCAO_VENDA", c.codigo));
        ui.onModal([&](QDialog&) {
            TF_MotivoDevolucaoDetalhe& d = *lista->Detalhe();
            EXPECT_EQ(d.chkQuebraPeso->isChecked(), c.marcado) << c.codigo;
            EXPECT_EQ(d.chkQuebraPeso->isEnabled(), c.editavel) << c.codigo;
            EXPECT_EQ(d.qrySetorOcorrenciaDevolucao->recordCount(), 2);
            d.cbSetorOcorrencia->setCurrentIndex(d.cbSetorOcorrencia->findText("LOGISTICA"));
            tabela().field("ID_SETOR_OCORRENCIA_DEVOLUCAO").setValue(1);
            if (c.codigo == 902) {
                d.resize(520, 260);
                test::SalvaRetrato(d, QStringLiteral("motivo_devolucao_detalhe.png"));
            }
            d.B_Grava->click();
            return QDialog::Accepted;
        });
        lista->B_Altera->click();
        EXPECT_EQ(banco().scalar("SELECT id_setor_ocorrencia_devolucao FROM tulva_ven.motivo_devolucao_venda "
                                 "WHERE codigo_motivo_devolucao_venda = :c", {{"c", c.codigo}}).toInt(), 1);
    }
    // The lock is the record window's: inserting leaves the box editable again.
    ui.onModal([&](QDialog&) {
        EXPECT_TRUE(lista->Detalhe()->chkQuebraPeso->isEnabled());
        return QDialog::Rejected;
    });
    lista->B_Novo->click();
}

} // namespace
