// The lookup button and the edit of tulvacob's data-entry screens.
#include "CobTestSupport.h"

#include "collection_files/base/TF_PesquisaGlobal_tl.h"
#include "collection_files/base/TtlDBEdit.h"
#include "collection_files/base/TtlPesquisa.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/MemDataset.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace tulva;
using namespace tulva::cob;

namespace {

const QString kContas = QStringLiteral(
    "SELECT codigo \"Código\", nome \"Nome\" FROM (VALUES (1, 1, 'Banco O''Neil'), (2, 1, 'Caixa'), (3, 2, 'Outra'))"
    " AS t(codigo, empresa, nome) WHERE empresa = :EMPRESA AND codigo <> :EMPRESA * 100");

class Componentes : public test::CobConectada {
protected:
    void SetUp() override
    {
        CobConectada::SetUp();
        auto* layout = new QVBoxLayout(&janela);
        caixa = new QLineEdit(&janela);
        outra = new QLineEdit(&janela);
        descricao = new QLabel(&janela);
        botao = new TtlPesquisa(&janela);
        for (QWidget* w : std::initializer_list<QWidget*>{caixa, outra, descricao, botao}) layout->addWidget(w);
        botao->setSQL(kContas);
        botao->setReturn(caixa);
        botao->TelvarroOptions.Result = 1;
        botao->TelvarroOptions.ResultDesc = 2;
        botao->TelvarroOptions.Default = 2;
        botao->TelvarroOptions.Description = descricao;
        botao->TelvarroOptions.MsgNotFound = QStringLiteral("Conta Não Encontrada");
        // Both entries of :EMPRESA get the company of the window.
        botao->OnParam = [](TtlPesquisa& b) { b.setParam("EMPRESA", 1); };
        janela.show();
        QApplication::setActiveWindow(&janela);
    }
    void sai(QLineEdit* de)
    {
        de->setFocus();
        outra->setFocus();
        QApplication::processEvents();
    }
    test::ScriptedUi ui;
    QWidget janela;
    QLineEdit* caixa;
    QLineEdit* outra;
    QLabel* descricao;
    TtlPesquisa* botao;
};

TEST_F(Componentes, ParametersAreListedPerOccurrenceAndBound)
{
    ASSERT_EQ(botao->TelvarroOptions.Params.size(), 2u);
    EXPECT_EQ(botao->TelvarroOptions.Params[0].name, QStringLiteral("EMPRESA"));
    ui.onModal([&](QDialog&) {
        TF_PesquisaGlobal_tl& d = *botao->dialogo;
        EXPECT_EQ(d.cdsPesquisa->recordCount(), 2);
        EXPECT_EQ(d.cxGrid1DBTableView1->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nome"));
        d.RB_Identico->setChecked(true);
        d.Word_Search->setText("O'Neil");
        EXPECT_EQ(d.cdsPesquisa->recordCount(), 1);
        return int(QDialog::Accepted);
    });
    botao->click();
    EXPECT_EQ(caixa->text(), QStringLiteral("1"));
    EXPECT_EQ(descricao->text(), QStringLiteral("Banco O'Neil"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join('|').toStdString();

    // Active runs the SQL once, with the values the entries hold, and stays off.
    botao->setParam("EMPRESA", 2);
    botao->setActive(true);
    EXPECT_FALSE(botao->Active());
    EXPECT_EQ(ui.texts(), QStringList{"SQL Executado com Sucesso !"});
}

TEST_F(Componentes, TypedKeyIsCheckedWhenTheBoxIsLeft)
{
    const struct { const char* digitado; const char* descricao; bool erro; } casos[] = {
        {"2", "Caixa", false},
        {"3", "Conta Não Encontrada", true},     // another company's
        {"abc", "Conta Não Encontrada", true},   // not a number: nothing to find
        {"1' OR '1'='1", "Conta Não Encontrada", true},
    };
    for (const auto& c : casos) {
        const int antes = ui.messages().size();
        caixa->setText(c.digitado);
        sai(caixa);
        EXPECT_EQ(descricao->text(), QString::fromUtf8(c.descricao)) << c.digitado;
        EXPECT_EQ(ui.messages().size() - antes, c.erro ? 1 : 0) << c.digitado;
    }
    EXPECT_EQ(ui.messages().last().text, QStringLiteral("Conta Não Encontrada"));
    EXPECT_EQ(ui.messages().last().kind, platform::MessageKind::Erro);
}

TEST_F(Componentes, ABoxDestroyedWithTheFocusIsNeitherReadNorChecked)
{
    // Its QWidget part gives the focus up while it is being destroyed: the key typed is no
    // longer checked (nor the box read as a line edit), and no "not found" comes up.
    caixa->setText("3");
    caixa->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(caixa->hasFocus());
    delete caixa;
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join('|').toStdString();
    EXPECT_EQ(botao->Return(), nullptr);
    EXPECT_EQ(descricao->text(), QString());
}

TEST_F(Componentes, ChosenKeyGoesIntoTheFieldOfADataAwareBox)
{
    platform::MemDataset dados;
    dados.addField("CONTA", platform::FieldType::Integer);
    dados.open();
    dados.append();
    dados.post();
    platform::DataSource fonte(&dados, nullptr);
    auto* edit = new TtlDBEdit(&janela);
    edit->setDataSource(&fonte);
    edit->setDataField("CONTA");
    botao->setReturn(edit);
    ui.onModal([&](QDialog& d) {
        auto& dialogo = static_cast<TF_PesquisaGlobal_tl&>(d);
        dialogo.cdsPesquisa->last();
        return int(QDialog::Accepted);
    });
    botao->click();
    EXPECT_EQ(dados.state(), platform::DatasetState::Edit);
    EXPECT_EQ(dados.field("CONTA").asInteger(), 2);
    EXPECT_EQ(descricao->text(), QStringLiteral("Caixa"));
}

TEST(TtlDBEditRegras, CpfAndCnpjCheckDigits)
{
    const struct { const char* texto; bool cnpj, cpf; } casos[] = {
        {"11.222.333/0001-81", true, false},
        {"11.222.333/0001-80", false, false},
        {"11222333000181", true, false},
        {"", true, true},
        {" - ", true, true},
        {"11.222.333/0001-8a", false, false},
        {"111.444.777-35", false, true},
        {"111.444.777-36", false, false},
        {"111.444.777/35", false, false},      // "/" has no place in a CPF
        {"000.000.000-00", false, true},       // repeated digits pass, as always here
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CNPJValidoTl(c.texto), c.cnpj) << c.texto;
        EXPECT_EQ(CPFValidoTl(c.texto), c.cpf) << c.texto;
    }
}

TEST(TtlDBEditRegras, NumbersOnlyAndOneDecimalComma)
{
    platform::MemDataset dados;
    dados.addField("VALOR", platform::FieldType::String, 20);
    dados.open();
    dados.append();
    platform::DataSource fonte(&dados, nullptr);
    QWidget janela;
    auto* edit = new TtlDBEdit(&janela);
    edit->setDataSource(&fonte);
    edit->setDataField("VALOR");
    edit->TelvarroOptions.Number = true;
    janela.show();
    QApplication::setActiveWindow(&janela);
    edit->setFocus();
    QTest::keyClicks(edit, "1a2.3,4-5 b");
    EXPECT_EQ(edit->text(), QStringLiteral("12,345"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("12,34"));
}

TEST(TtlDBEditRegras, InvalidCnpjWarnsAndKeepsTheFocus)
{
    test::ScriptedUi ui;
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* edit = new TtlDBEdit(&janela);
    auto* outra = new QLineEdit(&janela);
    layout->addWidget(edit);
    layout->addWidget(outra);
    edit->TelvarroOptions.Types = TtlDBEdit::TTipo::Cnpj;
    edit->TelvarroOptions.Validate = true;
    janela.show();
    QApplication::setActiveWindow(&janela);
    edit->setText("11.222.333/0001-80");
    edit->setFocus();
    outra->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ui.texts(), QStringList{"O CNPJ Informado é Inválido !"});
    EXPECT_EQ(QApplication::focusWidget(), edit);
    edit->setText("11.222.333/0001-81");
    outra->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ui.texts().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), outra);
}

} // namespace
