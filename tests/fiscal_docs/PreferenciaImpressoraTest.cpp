// The user's e-Doc printer preference: the list's entries and the chosen printer as a table, and
// the console on real PostgreSQL: the row read at show (box, list, selection), a choice changing
// nothing until the close, the write at the close (update, insert with the employee's entity or
// 0), and the same printer reaching the NF-e text's printer line.
#include "CancelamentoSupport.h"

#include "fiscal_docs/console/PreferenciaImpressora.h"
#include "fiscal_docs/text/TextoNFe.h"

#include <QCheckBox>
#include <QComboBox>

using namespace tulva;
using namespace tulva::fiscal_docs::console;

namespace {

TEST(PreferenciaImpressoraRegras, EntriesAndTheUsersPrinter)
{
    // An empty entry between two names gives two entries; blanks are trimmed.
    EXPECT_EQ(ImpressorasEdoc(QStringLiteral("Padrão eDoc; Expedição ;;Faturamento;")),
              (QStringList{"Padrão eDoc", "Expedição", "Faturamento"}));
    EXPECT_EQ(ImpressorasEdoc(QString()), QStringList());
    const QStringList entradas{"Padrão eDoc", "Expedição", "Faturamento"};
    EXPECT_EQ(ItemDaImpressora(entradas, QStringLiteral("Faturamento")), 2);
    EXPECT_EQ(ItemDaImpressora(entradas, QStringLiteral("Sumiu")), 0);

    struct Caso {
        QVariant id;
        int utiliza;
        int escolha;
        QString esperado;
    };
    const Caso casos[] = {
        {7, 1, 2, QStringLiteral("Faturamento")},
        {7, 1, 0, {}}, // the list's first entry: the server's default printer
        {7, 0, 2, {}}, // not in use
        {QVariant(), 0, 2, {}}, // no row
    };
    for (const Caso& c : casos) {
        PreferenciaImpressora p;
        p.id = c.id;
        p.utilizaImpressaoEdoc = c.utiliza;
        p.impressora = QStringLiteral(" Faturamento ");
        EXPECT_EQ(ImpressoraDoUsuario(p, c.escolha), c.esperado) << c.utiliza << " " << c.escolha;
    }
}

class Preferencia : public test::ConsoleCancelamento {
protected:
    void SetUp() override
    {
        ConsoleCancelamento::SetUp();
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET impressoras_edoc = 'Padrão eDoc; Expedição ;;Faturamento' "
                                       "WHERE codigo_empresa = 1"));
    }
    QString linha()
    {
        return banco()
            .scalar(QStringLiteral("SELECT utiliza_impressao_edoc || '|' || coalesce(impressora, '') || '|' || "
                                   "coalesce(id_entidade::text, '-') FROM tulva.usuario_preferencias "
                                   "WHERE usuario = tulva.usuario_banco()"))
            .toString();
    }
};

TEST_F(Preferencia, ReadAtShowChangedByTheListWrittenAtClose)
{
    banco().execute(QStringLiteral("INSERT INTO tulva.usuario_preferencias (usuario, impressora, utiliza_impressao_edoc) "
                                   "VALUES (tulva.usuario_banco(), 'Faturamento', 1)"));
    noConsole([&](TF_eDoc& j) {
        EXPECT_TRUE(j.CheckUtilizaImpressaoEdoc->isChecked());
        EXPECT_TRUE(j.ComboBoxImpressoras->isVisibleTo(&j));
        ASSERT_EQ(j.ComboBoxImpressoras->count(), 3);
        EXPECT_EQ(j.ComboBoxImpressoras->itemText(1), QStringLiteral("Expedição"));
        EXPECT_EQ(j.ComboBoxImpressoras->currentIndex(), 2); // the saved printer, the list's third entry
        // The printer the console sends and the one the NF-e text reads are the same.
        EXPECT_EQ(j.ImpressoraSelecionadaEdoc(), QStringLiteral("Faturamento"));
        EXPECT_EQ(fiscal_docs::text::ImpressoraEdoc(banco(), j.ComboBoxImpressoras->currentIndex()), QStringLiteral("Faturamento"));
        // A choice in the list is kept in the open row only.
        j.ComboBoxImpressoras->setCurrentIndex(1);
        emit j.ComboBoxImpressoras->activated(1);
        EXPECT_EQ(j.preferenciaImpressora.impressora, QStringLiteral("Expedição"));
        EXPECT_EQ(linha(), QStringLiteral("1|Faturamento|-"));
        j.close();
    });
    // No employee row for the login: entity 0.
    EXPECT_EQ(linha(), QStringLiteral("1|Expedição|0"));
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva.usuario_preferencias")).toInt(), 1);
}

TEST_F(Preferencia, ANewRowTakesTheEmployeesEntityAndAClearedBoxWritesNoPrinter)
{
    banco().execute(QStringLiteral("INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, id_entidade) "
                                   "VALUES (9001, lower(tulva.usuario_banco()) || ' ', 77)"));
    noConsole([&](TF_eDoc& j) {
        EXPECT_FALSE(j.CheckUtilizaImpressaoEdoc->isChecked()); // no row
        EXPECT_FALSE(j.ComboBoxImpressoras->isVisibleTo(&j));
        j.CheckUtilizaImpressaoEdoc->click();
        EXPECT_TRUE(j.ComboBoxImpressoras->isVisibleTo(&j));
        EXPECT_EQ(j.ComboBoxImpressoras->currentIndex(), 0);
        j.ComboBoxImpressoras->setCurrentIndex(2);
        j.close();
    });
    EXPECT_EQ(linha(), QStringLiteral("1|Faturamento|77"));
    noConsole([&](TF_eDoc& j) {
        EXPECT_EQ(j.ComboBoxImpressoras->currentText(), QStringLiteral("Faturamento"));
        j.CheckUtilizaImpressaoEdoc->click();
        EXPECT_EQ(j.ComboBoxImpressoras->count(), 0);
        EXPECT_FALSE(j.ComboBoxImpressoras->isVisibleTo(&j));
        j.close();
    });
    EXPECT_EQ(linha(), QStringLiteral("0||77"));
    EXPECT_EQ(fiscal_docs::text::ImpressoraEdoc(banco(), 2), QString());
}

} // namespace
