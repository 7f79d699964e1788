#pragma once

#include "ParametrosCobrancaDetalheSupport.h"
#include "frame/Arquivos.h"
#include "payments/collection_parameters/TF_Login_Homologacao.h"
#include "platform/Dataset.h"
#include "support/Programas.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace tulva::test {

// The homologation's rows, after those of the detail window's tests (ParametrosCobrancaDetalheSupport.h):
// company 1's general parameters for test titles (prefix "HML-", customer 4520, agent 4520,
// currency 1, accounting account 45, two titles), payer 4520 with its address; the account row
// 4510 (account 4501, bank 341, charge species 4510 of wallet 4510) in homologation with no step
// done, remittance type 'TM', fine 2 % and daily interest 1 %; bank 341 numbers the boletos from
// 1000 (its beneficiary code 12345-6); no test title and no boleto homologation record of the account.
inline const char* const kHomologacao = R"(
DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber IN
  (SELECT sequencial_titulo_receber FROM tulva_fin.titulo_receber WHERE homologacao = 1 OR sequencial_titulo_receber BETWEEN 4500 AND 4599);
DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber IN
  (SELECT sequencial_titulo_receber FROM tulva_fin.titulo_receber WHERE homologacao = 1 OR sequencial_titulo_receber BETWEEN 4500 AND 4599);
DELETE FROM tulva_fin.titulo_receber WHERE homologacao = 1 OR sequencial_titulo_receber BETWEEN 4500 AND 4599;
DELETE FROM tulva_fin.remessa WHERE sequencial_remessa BETWEEN 4500 AND 4599;
DELETE FROM tulva_fin.homologacao_boleto WHERE sequencial_conta_corrente BETWEEN 4500 AND 4599;
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cidade, uf, cep)
VALUES (4520, 'CLIENTE HOMOLOGACAO', 'J', '11.222.333/0001-81', 'RUA B', '45', 'CENTRO', 'CAMPO GRANDE', 'MS', '79000-100')
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO tulva_fin.representante (codigo_representante, razao_social) VALUES (4520, 'AGENTE HOMOLOGACAO')
ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL') ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;
UPDATE tulva_fin.parametros
   SET n_prefixo_homolog = 'HML-', codigo_cliente_homolog = 4520, codigo_agente_homolog = 4520, codigo_moeda_homolog = 1,
       conta_contabil_homolog = 45, qt_titulos_homolog = 2, separador_sufixo_parcela = NULL
 WHERE codigo_empresa = 1;
UPDATE tulva_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 1000, codigo_empresa_banco = '12345',
                           digito_empresa_banco = 6
 WHERE codigo_banco = 341;
UPDATE tulva_fin.parametros_cobranca
   SET multa = 2, percentual_mora_diaria = 1, tipo_remessa = 'TM', homologada = 0, termo_responsabilidade = 0
 WHERE id_parametros_cobranca = 4510;
UPDATE tulva.config_tulva SET calculo_multa = NULL, calculo_mora = NULL;
)";

// A login of the test's own with a known password, allowed to company 1 and 2, with or without
// the administrators' role, dropped when it goes.
class LoginHomologacao {
public:
    explicit LoginHomologacao(bool administrador) : nome_(UniqueName(QStringLiteral("homolog")))
    {
        auto admin = TestDatabase::instance().connectAdmin();
        admin->execute(QStringLiteral("CREATE ROLE %1 LOGIN NOINHERIT PASSWORD 'Senha.Mista1'").arg(nome_));
        admin->execute(QStringLiteral("GRANT tulva_user TO %1").arg(nome_));
        if (administrador) admin->execute(QStringLiteral("GRANT tulva_admin TO %1").arg(nome_));
        admin->execute(QStringLiteral("INSERT INTO tulva.empresas_permitidas VALUES (upper(:u), 1), (upper(:u), 2) ON CONFLICT DO NOTHING"),
                       {{QStringLiteral("u"), nome_}});
    }
    ~LoginHomologacao()
    {
        auto admin = TestDatabase::instance().connectAdmin();
        admin->execute(QStringLiteral("DELETE FROM tulva.empresas_permitidas WHERE username = upper(:u)"), {{QStringLiteral("u"), nome_}});
        admin->execute(QStringLiteral("DROP OWNED BY %1").arg(nome_));
        admin->execute(QStringLiteral("DROP ROLE IF EXISTS %1").arg(nome_));
    }
    const QString& nome() const { return nome_; }
    QString usuario() const { return nome_.toUpper(); }
    static QString senha() { return QStringLiteral("Senha.Mista1"); }
    std::unique_ptr<platform::Connection> conecta() const
    {
        return platform::Connection::open(TestDatabase::instance().conninfo().section(QStringLiteral(" user="), 0, 0), nome_, senha());
    }

private:
    QString nome_;
};

// The library on a connection of that login, as the host lends one, while it lives.
class BibliotecaDoLogin {
public:
    explicit BibliotecaDoLogin(const LoginHomologacao& login) : hospedeira_(login.conecta())
    {
        frame::IniciaBiblioteca();
        frame::DataModule_Library->Data_Base.setParams({QStringLiteral("DEFAULT COMPANY=1")});
        frame::DataModule_Library->Data_Base.attach(hospedeira_->handle());
    }
    ~BibliotecaDoLogin() { frame::DataModule_Library->Data_Base.close(); }

private:
    std::unique_ptr<platform::Connection> hospedeira_;
};

// Answers the next login dialog with that user and password (OK), or cancels it; then whatever
// the dialog did is its result.
inline void RespondeLogin(ScriptedUi& ui, const QString& usuario, const QString& senha, bool cancela = false)
{
    ui.onModal([usuario, senha, cancela](QDialog& d) {
        auto& l = dynamic_cast<payments::TF_Login_Homologacao&>(d);
        EXPECT_EQ(l.windowTitle(), QStringLiteral("Login Homologação"));
        if (cancela) return int(QDialog::Rejected);
        l.EDT_User->setText(usuario);
        l.EDT_PW->setText(senha);
        l.B_OK->click();
        return l.result();
    });
}

// The homologation's rows afresh before every test, then those of the detail window's tests.
class Homologacao : public ParametrosCobranca {
protected:
    void SetUp() override
    {
        programas = std::make_unique<Programas>(); // the boleto engine's merged print goes nowhere
        ParametrosCobranca::SetUp();
        banco().execute(QStringLiteral("DO $linhas$ BEGIN %1 END $linhas$").arg(QString::fromUtf8(kHomologacao)));
        frame::DefineAbridorArquivo([this](const QString& arquivo) {
            abertos << arquivo;
            return true;
        });
    }
    void TearDown() override
    {
        // The returns' lines first: the detail tests' rows drop the returns from 4500 on.
        TestDatabase::instance().connectAdmin()->execute(QStringLiteral(
            "DO $$ BEGIN DELETE FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno >= 4500; "
            "DELETE FROM tulva_fin.retorno WHERE sequencial_retorno >= 4500; END $$"));
        frame::DefineAbridorArquivo({});
        ParametrosCobranca::TearDown();
        programas.reset();
    }

    // The account row's columns, joined by "/", as the database keeps them.
    QString linha(const char* colunas)
    {
        return valor(QStringLiteral("SELECT concat_ws('/', %1) FROM tulva_fin.parametros_cobranca WHERE id_parametros_cobranca = 4510")
                         .arg(QString::fromLatin1(colunas)))
            .toString();
    }
    // Sets the account row's columns in the database before the window reads it.
    void ajusta(const char* atribuicoes)
    {
        banco().execute(QStringLiteral("UPDATE tulva_fin.parametros_cobranca SET %1 WHERE id_parametros_cobranca = 4510")
                            .arg(QString::fromLatin1(atribuicoes)));
    }
    // The test titles "number:value" in the order of their numbers.
    QString titulosTeste()
    {
        return valor(QStringLiteral("SELECT string_agg(numero_titulo || ':' || valor, ' ' ORDER BY numero_titulo) "
                                    "FROM tulva_fin.titulo_receber WHERE homologacao = 1"))
            .toString();
    }
    static void entraNaAba(payments::TF_ParametrosCobrancaDetalhe& d) { d.PGC_Main->setCurrentWidget(d.TBS_Homolog); }
    // An earlier test title of account 4510, HML-1 of 10.00, whose boleto is stored already.
    void semeiaTituloComBoletoGuardado()
    {
        banco().execute(QStringLiteral(R"(DO $$ BEGIN
            INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, homologacao,
                                                  id_especie_cobranca, sequencial_conta_corrente, codigo_banco)
            VALUES (4593, 1, 'HML-1', 10, 1, 4510, 4501, 341);
            INSERT INTO tulva_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso)
            VALUES (4593, 'antigo.pdf', '%PDF-antigo');
            END $$)"));
    }

    QStringList abertos; // the files the window opened
    std::unique_ptr<Programas> programas;
};

} // namespace tulva::test
