// The account detail's "Retorno" tab: the settlement rows per wallet with their lookups, checks
// and the account they settle into, the pledged collection per wallet, and the credit account.
#include "ParametrosCobrancaDetalheSupport.h"

#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "support/Retrato.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QPushButton>
#include <QTabWidget>

using namespace tulva;
using payments::TF_ParametrosCobrancaDetalhe;

namespace {

// Wallet 4510, write-off type 4501 "NORMAL", bank history 4501 "COBRANCA"; accounts "7777" of
// company 1 (4501, active) and of branch 3 (inactive), "7070" of company 1 (inactive); no
// settlement or pledged row of account 4501.
class RetornoConta : public test::ParametrosCobranca {
protected:
    void SetUp() override
    {
        test::ParametrosCobranca::SetUp();
        banco().execute(QStringLiteral(R"(DO $$ BEGIN
            DELETE FROM tulva_fin.conta_corrente_retorno WHERE sequencial_conta_corrente BETWEEN 4500 AND 4599;
            DELETE FROM tulva_fin.conta_carteira_caucionada WHERE sequencial_conta_corrente BETWEEN 4500 AND 4599;
            DELETE FROM tulva_fin.homologacao_boleto WHERE sequencial_conta_corrente BETWEEN 4500 AND 4599;
            INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (4501, 'NORMAL', 'N') ON CONFLICT DO NOTHING;
            INSERT INTO tulva_fin.historico_bancario (codigo_historico, descricao) VALUES (4501, 'COBRANCA') ON CONFLICT DO NOTHING;
            INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (4503, 341, '0451', 'FILIAL')
              ON CONFLICT DO NOTHING;
            INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome, ativa)
            VALUES (4506, 4503, 3, '7777', 'INATIVA DA FILIAL', 'N'), (4508, 4501, 1, '7070', 'INATIVA', 'N');
            END $$)"));
    }
    // The settlement row being inserted, with the values typed in its cells.
    void novaLiquidacao(TF_ParametrosCobrancaDetalhe& d, const char* conta, bool historico = true)
    {
        d.B_AddParamsLiqCarteira->click();
        platform::Dataset& q = *d.Q_Liquidacao_Carteira;
        ASSERT_EQ(q.state(), platform::DatasetState::Insert);
        EXPECT_EQ(q.field(QStringLiteral("CRITERIO_CARTEIRA")).asString(), QStringLiteral("T"));
        EXPECT_EQ(q.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asInteger(), 4501);
        q.field(QStringLiteral("CODIGO_CARTEIRA")).setValue(4510);
        q.field(QStringLiteral("CODIGO_TIPO_BAIXA")).setValue(4501);
        if (conta) q.field(QStringLiteral("NUMERO_CONTA")).setValue(QString::fromLatin1(conta));
        if (historico) q.field(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).setValue(4501);
    }
    QString liquidacoes()
    {
        return valor(QStringLiteral("SELECT string_agg(concat_ws('/', codigo_carteira, codigo_tipo_baixa, sequencial_conta_liquidacao, "
                                    "codigo_historico_bancario, criterio_carteira, coalesce(codigo_carteira_banco, '-')), ' ') "
                                    "FROM tulva_fin.conta_corrente_retorno WHERE sequencial_conta_corrente = 4501"))
            .toString();
    }
};

TEST_F(RetornoConta, ASettlementRowIsWrittenWhenPostedWithTheActiveAccountOfItsNumberAndItsDescriptions)
{
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        d.PGC_Main->setCurrentWidget(d.TBS_Retorno);
        novaLiquidacao(d, "7777");
        platform::Dataset& q = *d.Q_Liquidacao_Carteira;
        // Typed codes bring their descriptions.
        EXPECT_EQ(q.field(QStringLiteral("DESC_TIPO_BAIXA")).asString(), QStringLiteral("NORMAL"));
        EXPECT_EQ(q.field(QStringLiteral("DESC_HISTORICO")).asString(), QStringLiteral("COBRANCA"));
        EXPECT_EQ(q.field(QStringLiteral("DESC_CONTA")).asString(), QStringLiteral("COBRANCA ITAU"));
        q.post();
        // Written at once, whatever the account row does; the branch's inactive "7777" is not it.
        EXPECT_EQ(liquidacoes(), QStringLiteral("4510/4501/4501/4501/T/-"));
        l.MainTable().cancel();
    });
    EXPECT_EQ(liquidacoes(), QStringLiteral("4510/4501/4501/4501/T/-"));
}

TEST_F(RetornoConta, ASettlementRowIsRefusedForEachMissingValue)
{
    struct Caso {
        const char* nome;
        const char* coluna; // emptied after the row is filled
        const char* conta;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"SemCarteira", "CODIGO_CARTEIRA", "7777", "A Carteira precisa ser informada!"},
        {"SemTipoBaixa", "CODIGO_TIPO_BAIXA", "7777", "O tipo de Baixa precisa ser informado!"},
        {"SemConta", nullptr, nullptr, "A Conta Corrente precisa ser informada!"},
        {"ContaInativa", nullptr, "7070", "A Conta Corrente precisa ser informada!"},
        {"ContaDeOutraEmpresa", nullptr, "6060", "A Conta Corrente precisa ser informada!"}, // not offered by the lookup
        {"SemHistorico", "CODIGO_HISTORICO_BANCARIO", "7777", "A Histórico Bancário precisa ser informado!"},
        {"CarteiraBanco", "CODIGO_CARTEIRA_BANCO", "7777",
         "Para critério do tipo \"Carteira Banco\", é necessário informar o campo Carteira Banco. Por favor verifique."},
    };
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        d.PGC_Main->setCurrentWidget(d.TBS_Retorno);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            novaLiquidacao(d, c.conta);
            platform::Dataset& q = *d.Q_Liquidacao_Carteira;
            if (QString::fromLatin1(c.nome) == u"CarteiraBanco") q.field(QStringLiteral("CRITERIO_CARTEIRA")).setValue(QStringLiteral("B"));
            if (c.coluna) q.field(QString::fromLatin1(c.coluna)).clear();
            EXPECT_THROW(q.post(), platform::Abort);
            EXPECT_EQ(ui.texts().last(), QString::fromUtf8(c.mensagem));
            q.cancel();
        }
        l.MainTable().cancel();
    });
    EXPECT_EQ(liquidacoes(), QString());
}

TEST_F(RetornoConta, ANumberSharedByTwoActiveAccountsIsRefusedAndTheOneChosenInTheLookupIsKept)
{
    // A second active "7777" of company 1.
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                                   "numero_conta, nome, ativa) VALUES (4507, 4501, 1, '7777', 'SEGUNDA 7777', 'S')"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        d.PGC_Main->setCurrentWidget(d.TBS_Retorno);
        novaLiquidacao(d, "7777");
        EXPECT_THROW(d.Q_Liquidacao_Carteira->post(), platform::Abort);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Existe mais de uma conta com esse número, por favor, use a pesquisa."));
        // The lookup offers the current company's accounts; the one chosen stays by its key.
        ui.onModal([](QDialog& dlg) {
            auto& p = static_cast<frame::TF_PesquisaGlobal&>(dlg);
            EXPECT_TRUE(p.Query->locate(QStringLiteral("ID"), 4507));
            return QDialog::Accepted;
        });
        d.CXG_ParametrosLiquidacaoContaCorrenteButtonClick();
        d.Q_Liquidacao_Carteira->post();
        l.MainTable().cancel();
    });
    banco().execute(QStringLiteral("DELETE FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = 4507"));
    EXPECT_EQ(liquidacoes(), QStringLiteral("4510/4501/4507/4501/T/-"));
}

TEST_F(RetornoConta, EditingASettlementRowWritesItsHistoryTooAndTheLookupsWaitForANewRow)
{
    banco().execute(QStringLiteral(R"(DO $$ BEGIN
        INSERT INTO tulva_fin.historico_bancario (codigo_historico, descricao) VALUES (4502, 'OUTRA') ON CONFLICT DO NOTHING;
        INSERT INTO tulva_fin.conta_corrente_retorno (id_conta_corrente_retorno, sequencial_conta_corrente, codigo_carteira,
               codigo_tipo_baixa, sequencial_conta_liquidacao, codigo_historico_bancario, criterio_carteira)
        VALUES (4590, 4501, 4510, 4501, 4501, 4501, 'T');
        END $$)"));
    auto& l = lista();
    int pesquisas = 0;
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        d.PGC_Main->setCurrentWidget(d.TBS_Retorno);
        platform::Dataset& q = *d.Q_Liquidacao_Carteira;
        ASSERT_EQ(q.recordCount(), 1);
        EXPECT_EQ(q.field(QStringLiteral("DESC_CONTA")).asString(), QStringLiteral("COBRANCA ITAU"));
        ui.onModal([&](QDialog&) {
            ++pesquisas;
            return QDialog::Rejected;
        });
        // An existing row: the lookups do nothing.
        d.CXG_ParametrosLiquidacaoHistoricoButtonClick();
        d.CXG_ParametrosLiquidacaoCarteiraButtonClick();
        EXPECT_EQ(pesquisas, 0);
        q.edit();
        q.field(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).setValue(4502);
        EXPECT_EQ(q.field(QStringLiteral("DESC_HISTORICO")).asString(), QStringLiteral("OUTRA"));
        q.field(QStringLiteral("CRITERIO_CARTEIRA")).setValue(QStringLiteral("B"));
        q.field(QStringLiteral("CODIGO_CARTEIRA_BANCO")).setValue(QStringLiteral("109"));
        q.post();
        // Deleted on Yes only.
        ui.answer(QMessageBox::No);
        d.B_RemoveParamsLiqCarteiraClick();
        EXPECT_EQ(q.recordCount(), 1);
        l.MainTable().cancel();
    });
    EXPECT_EQ(liquidacoes(), QStringLiteral("4510/4501/4501/4502/B/109"));
}

TEST_F(RetornoConta, ThePledgedCollectionPerWalletTakesItsRowsOnlyPerWallet)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.parametros_cobranca SET cobranca_caucionada = 1, tipo_cobranca_caucionada = 'C' "
                                   "WHERE id_parametros_cobranca = 4510"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        d.PGC_Main->setCurrentWidget(d.TBS_Retorno);
        // "Por Conta": the days, not the grid.
        EXPECT_TRUE(d.DBE_DiasCobrancaCaucionada->isEnabled());
        EXPECT_FALSE(d.CXG_CobrancaCaucionada->isEnabled());
        EXPECT_FALSE(d.B_AddParamsCobCaucionada->isEnabled());
        d.CXDBRDG_TipoCobrancaCaucionada->setItemIndex(1);
        EXPECT_FALSE(d.DBE_DiasCobrancaCaucionada->isEnabled());
        EXPECT_TRUE(d.CXG_CobrancaCaucionada->isEnabled());
        ASSERT_TRUE(d.B_AddParamsCobCaucionada->isEnabled());
        d.B_AddParamsCobCaucionada->click();
        platform::Dataset& q = *d.Q_ContaCarteiraCaucionada;
        EXPECT_EQ(q.field(QStringLiteral("DIAS_CREDITO")).asInteger(), 0);
        ui.onModal([](QDialog& dlg) {
            auto& p = static_cast<frame::TF_PesquisaGlobal&>(dlg);
            EXPECT_TRUE(p.Query->locate(QStringLiteral("Código Carteira"), 4510));
            return QDialog::Accepted;
        });
        d.CXG_CobrancaCaucionadaCarteiraButtonClick();
        q.field(QStringLiteral("DIAS_CREDITO")).setValue(3);
        q.post();
        // Unticking the pledge closes the group.
        d.DBCHK_CobrancaCaucioada->click();
        EXPECT_FALSE(d.CXDBRDG_TipoCobrancaCaucionada->isEnabled());
        EXPECT_FALSE(d.B_RemoveParamsCobCaucionada->isEnabled());
        l.MainTable().cancel();
    });
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(numero_carteira || '/' || dias_credito, ' ') FROM tulva_fin.conta_carteira_caucionada "
                                   "WHERE sequencial_conta_corrente = 4501")).toString(),
              QStringLiteral("4510/3"));
}

TEST_F(RetornoConta, ACreditAccountChosenAmongSeveralOfItsNumberIsKeptWithoutAskingAgain)
{
    // "9999" is the number of two accounts of company 1 with a homologation record each.
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, "
                                   "sequencial_conta_corrente) VALUES (4591, 4510, 4503), (4592, 4510, 4504)"));
    auto& l = lista();
    int pesquisas = 0;
    l.Novo([&](TF_ParametrosCobrancaDetalhe& d) {
        d.PGC_Main->setCurrentWidget(d.TBS_Retorno);
        ui.onModal([&](QDialog& dlg) {
            ++pesquisas;
            auto& p = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
            EXPECT_EQ(p.Query->recordCount(), 2); // restricted to the typed number
            EXPECT_TRUE(p.Query->locate(QStringLiteral("ID"), 4504));
            return QDialog::Accepted;
        });
        d.DBEContaCreditoRetorno->setText(QStringLiteral("9999"));
        d.DBEContaCreditoRetorno->runExit();
        EXPECT_EQ(d.SequencialContaCredito, 4504);
        EXPECT_EQ(l.MainTable().field(QStringLiteral("NOME_CONTA_CREDITO")).asString(), QStringLiteral("SEGUNDA 9999"));
        // Leaving the edit again keeps it.
        d.DBEContaCreditoRetornoExit();
        EXPECT_EQ(d.SequencialContaCredito, 4504);
        l.MainTable().cancel();
    });
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Existe mais de uma conta com esse número, por favor, use a pesquisa.")});
}

// The criterion is chosen from its two names in a drop-down that opens at once; the code of the
// name chosen is in the row at once, the row still being typed.
TEST_F(RetornoConta, TheCriterionIsChosenByItsNameAndItsCodeIsStoredAtOnce)
{
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        d.PGC_Main->setCurrentWidget(d.TBS_Retorno);
        novaLiquidacao(d, "7777");
        platform::Dataset& q = *d.Q_Liquidacao_Carteira;
        platform::DBGrid& grade = *d.CXG_ParametrosLiquidacao;
        const QModelIndex criterio = grade.model()->index(grade.gridModel()->currentRow(), grade.columnOfField(QStringLiteral("CRITERIO_CARTEIRA")));
        EXPECT_EQ(criterio.data().toString(), QStringLiteral("Carteira Título"));
        d.activateWindow(); // the window in front, as the user has it
        QApplication::processEvents();
        grade.setCurrentIndex(criterio);
        grade.edit(criterio);
        auto* escolha = grade.findChild<QComboBox*>();
        ASSERT_NE(escolha, nullptr);
        QStringList nomes;
        for (int i = 0; i < escolha->count(); ++i) nomes << escolha->itemText(i);
        EXPECT_EQ(nomes, QStringList({QStringLiteral("Carteira Título"), QStringLiteral("Carteira Banco")}));
        EXPECT_EQ(escolha->currentText(), QStringLiteral("Carteira Título"));
        QApplication::processEvents();
        EXPECT_TRUE(escolha->view()->isVisible());
        escolha->setCurrentIndex(1);
        emit escolha->activated(1);
        EXPECT_EQ(q.field(QStringLiteral("CRITERIO_CARTEIRA")).asString(), QStringLiteral("B"));
        EXPECT_EQ(q.state(), platform::DatasetState::Insert);
        EXPECT_EQ(criterio.data().toString(), QStringLiteral("Carteira Banco"));
        q.field(QStringLiteral("CODIGO_CARTEIRA_BANCO")).setValue(QStringLiteral("109"));
        q.post();
        l.MainTable().cancel();
    });
    EXPECT_EQ(liquidacoes(), QStringLiteral("4510/4501/4501/4501/B/109"));
}

// Ticking "Validar Prefixo e Extensão do Arquivo" opens the prefix and extension only while the
// account's boleto homologation record has no date.
struct CasoValidaExtensao {
    const char* nome;
    const char* dataRegistro; // DATA_HOMOLOGACAO of the homologation record
    const char* dataLinha;    // the row's DATA_HOMOLOG
    bool aberto;
};

class ValidaExtensao : public RetornoConta, public ::testing::WithParamInterface<CasoValidaExtensao> {};

TEST_P(ValidaExtensao, TheFileRulesOpenOnlyWhileTheHomologationRecordHasNoDate)
{
    const CasoValidaExtensao& c = GetParam();
    const auto data = [](const char* texto) {
        return *texto ? QVariant(QDateTime::fromString(QString::fromLatin1(texto), Qt::ISODate)) : QVariant();
    };
    banco().execute(QStringLiteral("UPDATE tulva_fin.parametros_cobranca SET valida_prefixo_ext_retorno = 0, homologada = 0, "
                                   "data_homolog = :data WHERE id_parametros_cobranca = 4510"),
                    {{QStringLiteral("data"), data(c.dataLinha)}});
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, "
                                   "sequencial_conta_corrente, data_homologacao) VALUES (4593, 4510, 4501, :data)"),
                    {{QStringLiteral("data"), data(c.dataRegistro)}});
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        d.PGC_Main->setCurrentWidget(d.TBS_Retorno);
        EXPECT_FALSE(d.DBEPrefixoRetorno->isEnabled());
        d.ckbValidaExtensaoRetorno->click();
        EXPECT_TRUE(d.ckbValidaExtensaoRetorno->isChecked());
        EXPECT_EQ(d.DBEPrefixoRetorno->isEnabled(), c.aberto);
        EXPECT_EQ(d.DBEExtensaoRetorno->isEnabled(), c.aberto);
        l.MainTable().cancel();
    });
}

INSTANTIATE_TEST_SUITE_P(Datas, ValidaExtensao, ::testing::Values(
    CasoValidaExtensao{"RegistroDatado", "2026-12-01T10:00:00", "", false},
    CasoValidaExtensao{"SoALinhaDatada", "", "2026-12-01T10:00:00", true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(RetornoConta, ScreenshotOfTheReturnTab)
{
    banco().execute(QStringLiteral(R"(DO $$ BEGIN
        UPDATE tulva_fin.parametros_cobranca
           SET retorno_cobranca_eletronica = 'ex_importa_retorno_cobranca_itau', valida_prefixo_ext_retorno = 1,
               prefixo_retorno = 'CB', extensao_retorno = 'RET', cobranca_caucionada = 1, tipo_cobranca_caucionada = 'A',
               retorno_data_baixa_titulo = 'C', seq_conta_credito = 4502
         WHERE id_parametros_cobranca = 4510;
        INSERT INTO tulva_fin.conta_carteira_caucionada VALUES (4590, 4501, '109', 2);
        INSERT INTO tulva_fin.conta_corrente_retorno (id_conta_corrente_retorno, sequencial_conta_corrente, codigo_carteira,
               codigo_tipo_baixa, sequencial_conta_liquidacao, codigo_historico_bancario, criterio_carteira)
        VALUES (4590, 4501, 4510, 4501, 4501, 4501, 'T');
        END $$)"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        d.resize(1100, 700);
        d.PGC_Main->setCurrentWidget(d.TBS_Retorno);
        EXPECT_EQ(d.DBEContaCreditoRetorno->text(), QStringLiteral("8888"));
        test::SalvaRetrato(d, QStringLiteral("parametros-cobranca-retorno.png"));
        d.PGC_Retorno->setCurrentIndex(1);
        test::SalvaRetrato(d, QStringLiteral("parametros-cobranca-retorno-caucionada.png"));
        l.MainTable().cancel();
    });
}

} // namespace
