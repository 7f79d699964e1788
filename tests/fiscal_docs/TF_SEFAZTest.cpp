// The registry dialog on real PostgreSQL, against the emission server's stand-in and the fake
// postal-code service: each ending of "Prosseguir", a new consult, either address confirmed.
#include "fiscal_docs/lookups/TF_SEFAZ.h"
#include "ServicoCepFake.h"
#include "EmissaoSupport.h"
#include "frame/Sessao.h"
#include "host/ServicoEmissaoLocal.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace tulva;
using namespace tulva::fiscal_docs::lookups;

namespace {

const QString kCnpj = QStringLiteral("98765432000110");

class TF_SEFAZTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoEmpresaEmTransacao();
        test::ParametrosEmissao(*banco, emissao.porta(), QStringLiteral("g"), QStringLiteral("u"), QStringLiteral("s"));
        banco->execute(QStringLiteral("DELETE FROM tulva.cache_cadastro"));
        cep.codMunic = QStringLiteral("3550308");
        cep.cep = QStringLiteral("01310100");
        cep.municipio = QStringLiteral("SAO PAULO");
        janela = std::make_unique<TF_SEFAZ>(*banco, cep.configuracao());
    }
    void TearDown() override { banco->rollback(); }

    void Cadastro(const char* csit)
    {
        banco->execute(QStringLiteral("DELETE FROM tulva.cache_cadastro"));
        emissao.defineCadastro(kCnpj, QStringLiteral("SP"),
                               host::ServicoEmissaoLocal::Fixture(QStringLiteral("conscad_111.xml"))
                                   .replace(QStringLiteral("{cnpj}"), kCnpj)
                                   .replace(QStringLiteral("{uf}"), QStringLiteral("SP"))
                                   .replace(QStringLiteral("{csit}"), QLatin1String(csit)));
    }

    host::ServicoEmissaoLocal emissao{{QStringLiteral("12345678000190"), QStringLiteral("g"), QStringLiteral("u"), QStringLiteral("s")}};
    test::ServicoCep cep;
    std::unique_ptr<platform::Connection> banco;
    std::unique_ptr<TF_SEFAZ> janela;
    test::ScriptedUi ui;
};

} // namespace

TEST_F(TF_SEFAZTeste, EnabledRegistrationWithTheServicesAddressChosen)
{
    Cadastro("1");
    ui.onModal([&](QDialog& d) {
        auto& s = dynamic_cast<TF_SEFAZ&>(d);
        s.show();
        EXPECT_EQ(s.windowTitle(), "Consulta Cadastro");
        EXPECT_EQ(s.lblDocumento->text(), "CNPJ");
        EXPECT_EQ(s.edtDocumento->text(), kCnpj);
        EXPECT_TRUE(s.edtDocumento->isReadOnly());
        EXPECT_FALSE(s.pnlResultado->isVisible());
        EXPECT_EQ(s.cbUF->count(), 27);
        EXPECT_FALSE(s.cbUF->isEditable());
        EXPECT_EQ(s.lblProgresso->text(), "Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\".");
        s.cbUF->setCurrentText(QStringLiteral("SP"));
        s.B_Prosseguir->click();
        EXPECT_EQ(s._Resultado, 0);
        EXPECT_TRUE(s.pnlResultado->isVisible());
        EXPECT_TRUE(s.B_Confirmar->isEnabled());
        EXPECT_EQ(s.lblProgresso->text(), "Escolha o endereço e clique em \"Confirmar\".");
        EXPECT_EQ(s.lblNome->text(), "Ferragens S&A Ltda");
        EXPECT_EQ(s.rbEnderecoSefaz->text(), "Rua das Flores, Sala 2 120 Centro São Paulo-SP");
        EXPECT_EQ(s.rbEnderecoCep->text(), "Rua Quatorze de Julho Centro SAO PAULO-MS");
        EXPECT_EQ(s.lblCep->text(), "01310-100");
        test::SalvaRetrato(s, QStringLiteral("consulta_cadastro.png"));
        s.rbEnderecoCep->setChecked(true);
        s.B_Confirmar->click();
        return s.result();
    });
    EXPECT_EQ(janela->ConsultaNovoCNPJ(1, kCnpj), 0);
    EXPECT_EQ(janela->result(), QDialog::Accepted);
    const TXMLCadastro& c = janela->XMLCadastro();
    EXPECT_EQ(c.Endereco, "Rua Quatorze de Julho");
    EXPECT_EQ(c.Bairro, "Centro");
    EXPECT_EQ(c.Cidade, "SAO PAULO");
    EXPECT_EQ(c.UF, "MS");
    EXPECT_EQ(c.Numero, "");
    EXPECT_EQ(c.CEP, "01310-100") << "the registry's postal code stays";
    EXPECT_EQ(cep.chamadas(), 1);
}

TEST_F(TF_SEFAZTeste, NotEnabledWithAFoundPostalCodeGivesZeroAndKeepsTheRegistryAddress)
{
    Cadastro("0");
    ui.onModal([&](QDialog& d) {
        auto& s = dynamic_cast<TF_SEFAZ&>(d);
        s.show();
        s.cbUF->setCurrentText(QStringLiteral("SP"));
        s.B_Prosseguir->click();
        EXPECT_EQ(s._Resultado, 0) << "after the postal-code step 0 says the postal code was found";
        EXPECT_TRUE(s.pnlResultado->isVisible());
        s.B_Confirmar->click();
        return s.result();
    });
    EXPECT_EQ(janela->ConsultaNovoCNPJ(1, kCnpj), 0);
    EXPECT_EQ(janela->XMLCadastro().SituacaoCadastro, "0") << "the registration itself stays not enabled";
    EXPECT_EQ(janela->XMLCadastro().Endereco, "Rua das Flores, Sala 2");
    EXPECT_EQ(janela->XMLCadastro().Numero, "120");
}

TEST_F(TF_SEFAZTeste, UnknownPostalCodeLeavesOnlyTheRegistryAddress)
{
    Cadastro("1");
    cep.resposta = QStringLiteral("consulta_cep_vazia.xml");
    ui.onModal([&](QDialog& d) {
        auto& s = dynamic_cast<TF_SEFAZ&>(d);
        s.show();
        s.cbUF->setCurrentText(QStringLiteral("SP"));
        s.B_Prosseguir->click();
        EXPECT_EQ(s.lblProgresso->text(), "CEP não encontrado!");
        EXPECT_EQ(s.rbEnderecoCep->text(), "CEP não encontrado!");
        EXPECT_FALSE(s.rbEnderecoCep->isEnabled());
        EXPECT_TRUE(s.B_Confirmar->isEnabled());
        s.B_Confirmar->click();
        return s.result();
    });
    EXPECT_EQ(janela->ConsultaNovoCNPJ(1, kCnpj), 3);
}

TEST_F(TF_SEFAZTeste, UnreachableServiceThenANewConsult)
{
    Cadastro("1");
    cep.status = 500;
    cep.resposta = QStringLiteral("falha.xml");
    ui.answer(QMessageBox::Yes);
    ui.onModal([&](QDialog& d) {
        auto& s = dynamic_cast<TF_SEFAZ&>(d);
        s.show();
        s.cbUF->setCurrentText(QStringLiteral("SP"));
        s.B_Prosseguir->click();
        EXPECT_EQ(s._Resultado, 9);
        EXPECT_EQ(s.lblProgresso->text(), "Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente "
                                          "consultar novamente.");
        EXPECT_TRUE(s.isVisible()) << "Yes: the dialog stays for a new consult";
        EXPECT_FALSE(s.pnlResultado->isVisible());
        cep.status = 200;
        cep.resposta = QStringLiteral("consulta_cep.xml");
        s.B_Prosseguir->click();
        EXPECT_EQ(s._Resultado, 0);
        s.B_Confirmar->click();
        return s.result();
    });
    EXPECT_EQ(janela->ConsultaNovoCNPJ(1, kCnpj), 0);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Deseja efetuar nova consulta?")});
    EXPECT_EQ(janela->XMLCadastro().Endereco, "Rua das Flores, Sala 2");
}

TEST_F(TF_SEFAZTeste, NoAnswerAndNoNewConsultCloses)
{
    emissao.substitui(QStringLiteral("/ManagerAPIWeb/nfe/conscad"), {200, "EXCEPTION|Falha;"});
    ui.answer(QMessageBox::No);
    ui.onModal([&](QDialog& d) {
        auto& s = dynamic_cast<TF_SEFAZ&>(d);
        s.show();
        s.B_Prosseguir->click();
        EXPECT_FALSE(s.isVisible());
        return s.result();
    });
    EXPECT_EQ(janela->ConsultaNovoCNPJ(1, kCnpj), -1);
    EXPECT_EQ(janela->result(), QDialog::Rejected);
    EXPECT_EQ(cep.chamadas(), 0);
}
