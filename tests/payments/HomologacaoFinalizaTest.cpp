// Finalising and undoing a boleto homologation behind the connected user's login: the account
// homologated with its record and its test titles gone, undone by an administrator or while the
// account has no real title, refused for another user, cancelled, and made whole or not at all.
#include "HomologacaoSupport.h"

#include "platform/Abort.h"
#include "platform/Error.h"

#include <QPushButton>
#include <QTest>

using namespace tulva;
using payments::TF_ParametrosCobrancaDetalhe;

namespace {

// The account row 4510 with every step of its type done and the term accepted; its test title
// 4580 (with its inclusion instruction and a stored boleto) and a real title 4581 of another
// species went to the bank in remittance 4570, the row's step-3 remittance.
const char* const kProntaParaFinalizar = R"(DO $$ BEGIN
  UPDATE tulva_fin.parametros_cobranca
     SET passo2 = 1, passo3 = 1, passo4 = 1, passo5 = 1, termo_responsabilidade = 1, sequencial_remessa = 4570
   WHERE id_parametros_cobranca = 4510;
  INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data,
                                 numero_remessa, nome_arquivo, data_envio)
  VALUES (4570, 1, 341, 4501, '2026-12-01', 70, 'CB0170.REM', '2026-12-01 10:00');
  INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, codigo_banco,
                                        sequencial_conta_corrente, id_especie_cobranca, homologacao)
  VALUES (4580, 1, 'HML-1', 10, 341, 4501, 4510, 1), (4581, 1, 'REAL-1', 10, 341, 4501, 1, 0);
  INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                                          sequencial_remessa)
  VALUES (4580, 4580, 1, 4570), (4581, 4581, 1, 4570);
  INSERT INTO tulva_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso)
  VALUES (4580, 'HML-1.pdf', '%PDF');
END $$)";

class FinalizaHomologacao : public test::Homologacao {
protected:
    // A login of the test's own, kept until the test's end.
    test::LoginHomologacao& novoLogin(bool administrador)
    {
        logins_.push_back(std::make_unique<test::LoginHomologacao>(administrador));
        return *logins_.back();
    }
    // The library on the login's own connection, the rows of the finalisation in place.
    void conectaComo(const test::LoginHomologacao& login)
    {
        lista_.reset();
        biblioteca.reset();
        doLogin_ = std::make_unique<test::BibliotecaDoLogin>(login);
        banco().execute(QString::fromUtf8(kProntaParaFinalizar));
    }
    void TearDown() override
    {
        lista_.reset();
        doLogin_.reset();
        logins_.clear();
        test::Homologacao::TearDown();
    }
    // The step-5 page of the tab, then a click on the finalise button as its handler runs it.
    static void finaliza(TF_ParametrosCobrancaDetalhe& d)
    {
        d.PGC_Homolog->setCurrentWidget(d.TBS_HomologFinalizar);
        ASSERT_TRUE(d.B_FinalizarHomolog->isEnabled());
        EXPECT_NO_THROW(d.B_FinalizarHomologClick());
    }
    QString homologado()
    {
        return valor(QStringLiteral("SELECT coalesce(string_agg(homologado || ':' || coalesce(usuario_homologacao, '-'), ','), 'nenhum') "
                                    "FROM tulva_fin.homologacao_boleto WHERE sequencial_conta_corrente = 4501 "
                                    "AND id_especie_cobranca = 4510"))
            .toString();
    }

    std::vector<std::unique_ptr<test::LoginHomologacao>> logins_;
    std::unique_ptr<test::BibliotecaDoLogin> doLogin_;
};

TEST_F(FinalizaHomologacao, AnAdministratorFinalisesAndUndoesTheHomologation)
{
    test::LoginHomologacao& administrador = novoLogin(true);
    conectaComo(administrador);
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        EXPECT_TRUE(d.Usuario_admin);
        entraNaAba(d);
        test::RespondeLogin(ui, administrador.usuario(), administrador.senha());
        finaliza(d);
        EXPECT_EQ(linha("homologada, usuario_homolog, data_homolog > now() - interval '1 minute', termo_responsabilidade, passo5"),
                  QStringLiteral("1/%1/t/1/1").arg(administrador.usuario()));
        // The test title goes with its instruction and boleto; the real title's instruction stays
        // in the remittance.
        EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber::text, ',' ORDER BY 1) FROM tulva_fin.titulo_receber "
                                       "WHERE sequencial_titulo_receber IN (4580, 4581)")).toString(),
                  QStringLiteral("4581"));
        EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(sequencial_instrucao_receber || ':' || coalesce(sequencial_remessa::text, '-'), ',') "
                                       "FROM tulva_fin.instrucao_titulo WHERE sequencial_instrucao_receber IN (4580, 4581)")).toString(),
                  QStringLiteral("4581:4570"));
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 4580")).toInt(), 0);
        EXPECT_EQ(homologado(), QStringLiteral("1:%1").arg(administrador.usuario()));
        // Every input is closed but the exit and the undo button.
        EXPECT_EQ(d.B_FinalizarHomolog->text(), QStringLiteral("Desfazer Homologação"));
        EXPECT_FALSE(d.DBEDescricao->isEnabled());
        EXPECT_FALSE(d.CHK_Termo->isEnabled());
        EXPECT_TRUE(d.B_Sair->isEnabled());
        EXPECT_TRUE(d.Q_BoletosHomolog->isEmpty());

        // Undone: the term and step 5 go, the steps before stay.
        test::RespondeLogin(ui, administrador.usuario(), administrador.senha());
        finaliza(d);
        EXPECT_EQ(linha("homologada, coalesce(usuario_homolog, '-'), coalesce(data_homolog::text, '-'), termo_responsabilidade, passo5, "
                        "passo2, passo3, passo4"),
                  QStringLiteral("0/-/-/0/0/1/1/1"));
        EXPECT_EQ(homologado(), QStringLiteral("0:-"));
        EXPECT_EQ(d.B_FinalizarHomolog->text(), QStringLiteral("Finalizar Homologação"));
        EXPECT_TRUE(d.DBEDescricao->isEnabled());
        EXPECT_FALSE(d.EDT_ContaCorrente->isEnabled());
        EXPECT_FALSE(d.SituacaoHomolocacao);
        l.MainTable().cancel();
    });
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(FinalizaHomologacao, AnOrdinaryUserUndoesOnlyWhileTheAccountHasNoRealTitleOfItsSpecies)
{
    test::LoginHomologacao& comum = novoLogin(false);
    conectaComo(comum);
    ajusta("homologada = 1");
    // A real title of the account's species: the undo button stays closed.
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET id_especie_cobranca = 4510 WHERE sequencial_titulo_receber = 4581"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        EXPECT_FALSE(d.Usuario_admin);
        entraNaAba(d);
        d.PGC_Homolog->setCurrentWidget(d.TBS_HomologFinalizar);
        EXPECT_FALSE(d.B_FinalizarHomolog->isEnabled());
        EXPECT_EQ(d.B_FinalizarHomolog->text(), QStringLiteral("Desfazer Homologação"));
        l.MainTable().cancel();
    });
    // Without it, the same user undoes the homologation.
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET id_especie_cobranca = 1 WHERE sequencial_titulo_receber = 4581"));
    lista_.reset();
    auto& outra = lista();
    outra.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        test::RespondeLogin(ui, comum.usuario(), comum.senha());
        finaliza(d);
        outra.MainTable().cancel();
    });
    EXPECT_EQ(linha("homologada, termo_responsabilidade, passo5"), QStringLiteral("0/0/0"));
}

TEST_F(FinalizaHomologacao, AnotherUsersLoginACancelAndAWrongPasswordFinaliseNothing)
{
    test::LoginHomologacao& comum = novoLogin(false);
    test::LoginHomologacao& outro = novoLogin(false);
    conectaComo(comum);
    const QString antes = linha("homologada, termo_responsabilidade, passo5, coalesce(usuario_homolog, '-')");
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        // Another user's own password: refused, the dialog closes.
        test::RespondeLogin(ui, outro.usuario(), outro.senha());
        finaliza(d);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Credenciais incompatíveis. Tente novamente."));
        // A wrong password keeps the dialog; then it is cancelled.
        ui.onModal([&](QDialog& dlg) {
            auto& login = dynamic_cast<payments::TF_Login_Homologacao&>(dlg);
            EXPECT_EQ(login.EDT_User->text(), comum.usuario());
            login.EDT_PW->setText(QStringLiteral("senha.mista1"));
            login.B_OK->click();
            EXPECT_EQ(login.result(), 0);
            login.B_Cancel->click();
            return login.result();
        });
        finaliza(d);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Senha e usuário não combinam !"));
        // Cancelled outright.
        test::RespondeLogin(ui, {}, {}, true);
        finaliza(d);
        EXPECT_EQ(d.B_FinalizarHomolog->text(), QStringLiteral("Finalizar Homologação"));
        EXPECT_TRUE(d.B_FinalizarHomolog->isEnabled());
        l.MainTable().cancel();
    });
    EXPECT_EQ(linha("homologada, termo_responsabilidade, passo5, coalesce(usuario_homolog, '-')"), antes);
    EXPECT_EQ(homologado(), QStringLiteral("nenhum"));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 4580")).toInt(), 1);
}

TEST_F(FinalizaHomologacao, EnterConfirmsAndEscapeCancelsTheLoginFromItsEdits)
{
    payments::TF_Login_Homologacao login(banco());
    login.show();
    login.EDT_PW->setText(QStringLiteral("senha.errada"));
    QTest::keyClick(login.EDT_PW, Qt::Key_Return);
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Senha e usuário não combinam !"));
    EXPECT_TRUE(login.isVisible());
    QTest::keyClick(login.EDT_User, Qt::Key_Escape);
    EXPECT_EQ(login.result(), int(QDialog::Rejected));
    EXPECT_FALSE(login.isVisible());
}

TEST_F(FinalizaHomologacao, AFinalisationThatFailsOnItsLastStepLeavesTheAccountAsItWas)
{
    test::LoginHomologacao& administrador = novoLogin(true);
    conectaComo(administrador);
    // The test titles cannot be deleted.
    auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(QStringLiteral(R"(DO $$ BEGIN
        CREATE FUNCTION tulva_fin.recusa_exclusao_teste() RETURNS trigger LANGUAGE plpgsql AS
          'BEGIN RAISE EXCEPTION ''exclusão recusada''; END';
        CREATE TRIGGER recusa_exclusao_teste BEFORE DELETE ON tulva_fin.titulo_receber
          FOR EACH ROW EXECUTE FUNCTION tulva_fin.recusa_exclusao_teste();
        END $$)"));
    auto& l = lista();
    bool recusou = false;
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        d.PGC_Homolog->setCurrentWidget(d.TBS_HomologFinalizar);
        test::RespondeLogin(ui, administrador.usuario(), administrador.senha());
        try {
            d.B_FinalizarHomologClick();
        } catch (const std::exception& e) {
            recusou = QString::fromUtf8(e.what()).contains(QStringLiteral("exclusão recusada"));
        }
        // The row shows again what the database kept.
        EXPECT_EQ(l.MainTable().field(QStringLiteral("HOMOLOGADA")).asInteger(), 0);
        EXPECT_FALSE(d.SituacaoHomolocacao);
        l.MainTable().cancel();
    });
    admin->execute(QStringLiteral("DROP TRIGGER recusa_exclusao_teste ON tulva_fin.titulo_receber"));
    admin->execute(QStringLiteral("DROP FUNCTION tulva_fin.recusa_exclusao_teste()"));
    EXPECT_TRUE(recusou);
    EXPECT_EQ(linha("homologada, coalesce(usuario_homolog, '-'), termo_responsabilidade, passo5"), QStringLiteral("0/-/1/1"));
    EXPECT_EQ(homologado(), QStringLiteral("nenhum"));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(sequencial_instrucao_receber || ':' || coalesce(sequencial_remessa::text, '-'), ',' "
                                   "ORDER BY 1) FROM tulva_fin.instrucao_titulo WHERE sequencial_instrucao_receber IN (4580, 4581)"))
                  .toString(),
              QStringLiteral("4580:4570,4581:4570"));
}

} // namespace
