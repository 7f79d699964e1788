// Saving a collection account through its detail window: the wallet, species and link rows it
// creates, the rule that moves its boleto counter when the range starts elsewhere, and the check
// of an account row against the registries it repeats.
#include "ParametrosCobrancaDetalheSupport.h"

#include "payments/collection_parameters/PropagacaoCobranca.h"

#include "platform/Abort.h"
#include "platform/DBControls.h"

#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <optional>

using namespace tulva;
using tulva::payments::TF_ParametrosCobrancaDetalhe;

namespace {

using ParametrosCobrancaPropagacao = test::ParametrosCobranca;

// Types into a data-aware edit as a user would and leaves it through its exit step.
void Digita(platform::DBEdit* e, const QString& texto)
{
    e->selectAll();
    QTest::keyClicks(e, texto);
}

// The essential values of a new account besides the account and the range.
void PreencheConvenio(TF_ParametrosCobrancaDetalhe& d)
{
    Digita(d.DBEDescricao, QStringLiteral("cobranca simples"));
    Digita(d.DBECarteiraBoleto, QStringLiteral("109"));
    Digita(d.DBEEspecie, QStringLiteral("45"));
    Digita(d.DBEContaContabil, QStringLiteral("45"));
    Digita(d.DBEInstrucaoRegistro, QStringLiteral("45"));
    Digita(d.DBEInicioFaixa, QStringLiteral("1"));
    Digita(d.DBEFimFaixa, QStringLiteral("99999"));
}

TEST_F(ParametrosCobrancaPropagacao, ANewAccountCreatesItsWalletSpeciesAndLinksWithTheRowsCompany)
{
    // The list shows company 2's accounts while the session works for company 1: the account's
    // species link belongs to the row's company.
    auto& l = lista(2);
    QVariant especie;
    l.Novo([&](TF_ParametrosCobrancaDetalhe& d) {
        d.EDT_ContaCorrente->setText(QStringLiteral("6060"));
        d.EDT_ContaCorrenteExit();
        EXPECT_TRUE(d.ContaValida);
        EXPECT_EQ(d.CodigoBanco, 341);
        PreencheConvenio(d);
        d.DBCHK_NaoImprimir->click();
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
        especie = l.MainTable().field(QStringLiteral("ID_ESPECIE_COBRANCA")).value();
        // The header is locked once the account is saved.
        EXPECT_FALSE(d.EDT_ContaCorrente->isEnabled());
        EXPECT_FALSE(d.B_ContaCorrente->isEnabled());
    });
    ASSERT_FALSE(especie.isNull());
    const QString chave = especie.toString();
    platform::Query& t = l.MainTable();
    EXPECT_EQ(t.field(QStringLiteral("SITUACAO_DESC")).asString(), QStringLiteral("EM HOMOLOGAÇÃO"));
    EXPECT_EQ(t.field(QStringLiteral("CONVENIO")).asString(), chave + QStringLiteral(" - COBRANCA SIMPLES"));
    const QString carteira = t.field(QStringLiteral("CODIGO_CARTEIRA")).asString();
    EXPECT_EQ(t.field(QStringLiteral("DESCRICAO_CARTEIRA")).asString(), carteira + QStringLiteral(" - COBRANCA SIMPLES"));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(descricao || '/' || carteira_impressao || '/' || dias_devolucao, ';') "
                                   "FROM tulva_fin.carteira WHERE codigo_carteira = ") + carteira).toString(),
              QStringLiteral("COBRANCA SIMPLES/109/0"));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(concat_ws('/', tipo, descricao, codigo_banco, codigo_carteira, sequencial_especie_titulo, "
                                   "codigo_empenho, codigo_instrucao_cobranca, nao_emite_boleto_faturamento, cobranca_eletronica, "
                                   "meio_pagamento_sefaz), ';') FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca = ") + chave).toString(),
              QStringLiteral("CO/COBRANCA SIMPLES/341/%1/45/45/45/1/1/15").arg(carteira));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(codigo_banco || '/' || codigo_carteira, ';') FROM tulva_fin.carteira_banco")).toString(),
              QStringLiteral("341/") + carteira);
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(codigo_empresa || '/' || id_especie_cobranca || '/' || sequencial_conta_corrente, ';') "
                                   "FROM tulva_fin.conta_corrente_especie")).toString(),
              QStringLiteral("2/%1/4505").arg(chave));
    // The new row: its account and company, the new species, the list's counter, the bank's defaults
    // where the row had none (the document number keeps the list's default "T").
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('/', sequencial_conta_corrente, codigo_empresa, id_especie_cobranca, numero_boleto, "
                                   "local_pagamento, numero_documento_boleto, versao_leiaute_arquivo, densidade_gravacao) "
                                   "FROM tulva_fin.parametros_cobranca WHERE codigo_carteira = ") + carteira).toString(),
              QStringLiteral("4505/2/%1/1/PAGAVEL EM QUALQUER BANCO/T/040/1600").arg(chave));
}

TEST_F(ParametrosCobrancaPropagacao, AnEditedAccountCreatesOnlyTheMissingBankWalletLink)
{
    auto& l = lista();
    l.Altera(4510, [](TF_ParametrosCobrancaDetalhe& d) {
        Digita(d.DBEDescricao, QStringLiteral("NOVA DESCRICAO"));
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(valor(QStringLiteral("SELECT descricao FROM tulva_fin.parametros_cobranca WHERE id_parametros_cobranca = 4510")).toString(),
              QStringLiteral("NOVA DESCRICAO"));
    EXPECT_EQ(valor(QStringLiteral("SELECT descricao FROM tulva_fin.carteira WHERE codigo_carteira = 4510")).toString(),
              QStringLiteral("CARTEIRA ANTIGA"));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(id_especie_cobranca || '/' || descricao, ';') FROM tulva_fin.especie_cobranca "
                                   "WHERE id_especie_cobranca >= 4500")).toString(),
              QStringLiteral("4510/ESPECIE ANTIGA"));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(codigo_banco || '/' || codigo_carteira, ';') FROM tulva_fin.carteira_banco")).toString(),
              QStringLiteral("341/4510"));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.conta_corrente_especie")).toInt(), 0);

    // Saved again: nothing more.
    l.Altera(4510, [](TF_ParametrosCobrancaDetalhe& d) {
        Digita(d.DBEDescricao, QStringLiteral("OUTRA"));
        d.B_Grava->click();
    });
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.carteira_banco")).toInt(), 1);
}

TEST_F(ParametrosCobrancaPropagacao, AMissingWalletAndSpeciesOfAnEditedAccountAreCreatedWithoutTheFiscalMeans)
{
    // Gone after the list read the row (the list shows only rows whose wallet and species exist).
    auto& l = lista();
    banco().execute(QStringLiteral("DELETE FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca = 4510"));
    banco().execute(QStringLiteral("DELETE FROM tulva_fin.carteira WHERE codigo_carteira = 4510"));
    l.Altera(4510, [](TF_ParametrosCobrancaDetalhe& d) { d.B_Grava->click(); });
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('/', descricao, carteira_impressao, tipo_cobranca, imprime_boleto, dias_protesto) "
                                   "FROM tulva_fin.carteira WHERE codigo_carteira = 4510")).toString(),
              QStringLiteral("CARTEIRA ANTIGA/09/0/1/5"));
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('/', tipo, codigo_banco, cobranca_eletronica, coalesce(meio_pagamento_sefaz::text, 'nulo')) "
                                   "FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca = 4510")).toString(),
              QStringLiteral("CO/341/1/nulo"));
}

TEST_F(ParametrosCobrancaPropagacao, ARefusedSaveLeavesNoPropagationRows)
{
    auto& l = lista();
    l.Novo([&](TF_ParametrosCobrancaDetalhe& d) {
        d.EDT_ContaCorrente->setText(QStringLiteral("7777"));
        d.EDT_ContaCorrenteExit();
        PreencheConvenio(d);
        // The species exists already: the database refuses the second one and the save.
        banco().execute(QStringLiteral("SELECT setval('tulva_fin.sq_especie_cobranca', 4509)"));
        d.B_Grava->click();
        EXPECT_TRUE(d.isVisible());
        return;
    });
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.carteira WHERE codigo_carteira > 4600")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.carteira_banco")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.conta_corrente_especie")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.parametros_cobranca WHERE id_parametros_cobranca > 4600")).toInt(), 0);
    banco().execute(QStringLiteral("SELECT setval('tulva_fin.sq_especie_cobranca', 100000)"));
}

// ---------------------------------------------------------------------------------------------
// The start of the range.

struct CasoFaixa {
    const char* nome;
    QVariant numeroBoleto;     // the row's counter before
    const char* inicio;        // typed into "Início Faixa"
    QMessageBox::StandardButton resposta = QMessageBox::NoButton; // to the question, when asked
    bool recusa = false;       // the database refuses the row's save
    // After the exit:
    bool pergunta = false;
    const char* mensagem = ""; // the message shown (besides the question)
    bool aborta = false;
    const char* gravado;       // NOSSO_NUMERO_INI/NUMERO_BOLETO in the database
    const char* linha;         // the same in the row
};

class FaixaNossoNumero : public test::ParametrosCobranca, public ::testing::WithParamInterface<CasoFaixa> {};

// While it lives the database refuses an account row described "RECUSADA".
class RecusaGravacao {
public:
    RecusaGravacao() : admin_(test::TestDatabase::instance().connectAdmin())
    {
        admin_->execute(QStringLiteral("ALTER TABLE tulva_fin.parametros_cobranca ADD CONSTRAINT teste_recusa "
                                       "CHECK (descricao IS DISTINCT FROM 'RECUSADA')"));
    }
    ~RecusaGravacao() { admin_->execute(QStringLiteral("ALTER TABLE tulva_fin.parametros_cobranca DROP CONSTRAINT teste_recusa")); }

private:
    std::unique_ptr<platform::Connection> admin_;
};

TEST_P(FaixaNossoNumero, LeavingTheRangeStart)
{
    const CasoFaixa& c = GetParam();
    banco().execute(QStringLiteral("UPDATE tulva_fin.parametros_cobranca SET numero_boleto = :nb WHERE id_parametros_cobranca = 4510"),
                    {{QStringLiteral("nb"), c.numeroBoleto}});
    std::optional<RecusaGravacao> recusa;
    if (c.recusa) recusa.emplace();
    auto& l = lista();
    if (c.resposta != QMessageBox::NoButton) ui.answer(c.resposta);
    bool abortou = false;
    QString erro;
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        d.PGC_Main->setCurrentWidget(d.TBS_Boleto);
        if (c.recusa) l.MainTable().field(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("RECUSADA"));
        d.DBEInicioFaixaEnter();
        Digita(d.DBEInicioFaixa, QString::fromLatin1(c.inicio));
        try {
            d.DBEInicioFaixa->runExit();
        } catch (const platform::Abort&) {
            abortou = true;
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        platform::Query& t = l.MainTable();
        EXPECT_EQ(t.field(QStringLiteral("NOSSO_NUMERO_INI")).asString() + u'/' + t.field(QStringLiteral("NUMERO_BOLETO")).asString(),
                  QString::fromLatin1(c.linha));
        t.cancel();
    });
    recusa.reset();
    EXPECT_EQ(valor(QStringLiteral("SELECT nosso_numero_ini || '/' || coalesce(numero_boleto::text, '') FROM tulva_fin.parametros_cobranca "
                                   "WHERE id_parametros_cobranca = 4510")).toString(),
              QString::fromLatin1(c.gravado));
    EXPECT_EQ(abortou, c.aborta);
    EXPECT_EQ(erro.contains(QStringLiteral("teste_recusa")), c.recusa) << erro.toStdString();
    QStringList textos = ui.texts();
    const QString pergunta = QStringLiteral("O Início da Faixa dos Boletos foi alterado. Deseja atualizar o Número Boleto?");
    EXPECT_EQ(textos.removeAll(pergunta) > 0, c.pergunta);
    EXPECT_EQ(textos.join(u'|'), QString::fromUtf8(c.mensagem));
}

INSTANTIATE_TEST_SUITE_P(Caminhos, FaixaNossoNumero, ::testing::Values(
    CasoFaixa{.nome = "SemNumeroMovidoSemPergunta", .numeroBoleto = QVariant(), .inicio = "2001", .gravado = "2001/2000", .linha = "2001/2000"},
    CasoFaixa{.nome = "SemNumeroInicioUmZera", .numeroBoleto = QVariant(), .inicio = "1", .gravado = "1/0", .linha = "1/0"},
    CasoFaixa{.nome = "SimMoveOContador", .numeroBoleto = 1000, .inicio = "2001", .resposta = QMessageBox::Yes, .pergunta = true, .gravado = "2001/2000", .linha = "2001/2000"},
    CasoFaixa{.nome = "SimInicioUmZera", .numeroBoleto = 1000, .inicio = "1", .resposta = QMessageBox::Yes, .pergunta = true, .gravado = "1/0", .linha = "1/0"},
    // A start of 0 is refused by the list's save: its message, the silent abort passed on, the row as read.
    CasoFaixa{.nome = "SimInicioZeroRecusadoPelaLista", .numeroBoleto = 1000, .inicio = "0", .resposta = QMessageBox::Yes, .pergunta = true,
              .mensagem = "Por Favor, O Nosso Número Início Faixa deve ser maior que 0 (Zero)!", .aborta = true, .gravado = "1001/1000", .linha = "1001/1000"},
    // A refused save gives the row back its start and counter and passes the error on, for any start.
    CasoFaixa{.nome = "SimRecusadoPassaOErro", .numeroBoleto = 1000, .inicio = "2001", .resposta = QMessageBox::Yes, .recusa = true, .pergunta = true, .gravado = "1001/1000", .linha = "1001/1000"},
    CasoFaixa{.nome = "SimInicioUmRecusadoPassaOErro", .numeroBoleto = 1000, .inicio = "1", .resposta = QMessageBox::Yes, .recusa = true, .pergunta = true, .gravado = "1001/1000", .linha = "1001/1000"},
    // No: a start above the account's last number (1500) is refused.
    CasoFaixa{.nome = "NaoAcimaDoNumeroDaConta", .numeroBoleto = 1000, .inicio = "2001", .resposta = QMessageBox::No, .pergunta = true, .mensagem = "Nosso Número Início Faixa [2001] não pode ser maior que Número Boleto [1500]! Por favor, verifique!", .aborta = true, .gravado = "1001/1000", .linha = "1001/1000"},
    CasoFaixa{.nome = "NaoAbaixoGravaEPara", .numeroBoleto = 1000, .inicio = "1201", .resposta = QMessageBox::No, .pergunta = true, .aborta = true, .gravado = "1201/1000", .linha = "1201/1000"},
    CasoFaixa{.nome = "MesmoTextoNadaFaz", .numeroBoleto = 1000, .inicio = "1001", .gravado = "1001/1000", .linha = "1001/1000"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ParametrosCobrancaPropagacao, ANewRowTakesTheMovedCounterWithoutBeingSaved)
{
    auto& l = lista();
    l.Novo([&](TF_ParametrosCobrancaDetalhe& d) {
        d.EDT_ContaCorrente->setText(QStringLiteral("7777"));
        d.EDT_ContaCorrenteExit();
        // The row has no account until it is saved: the label keeps what the window showed.
        d.PGC_Main->setCurrentWidget(d.TBS_Boleto);
        EXPECT_EQ(d.lblNumeroBoleto->text(), QStringLiteral("0"));
        d.DBEInicioFaixaEnter();
        Digita(d.DBEInicioFaixa, QStringLiteral("3001"));
        ui.answer(QMessageBox::Yes);
        d.DBEInicioFaixa->runExit(); // NUMERO_BOLETO is 1, from the list's defaults
        EXPECT_EQ(l.MainTable().field(QStringLiteral("NUMERO_BOLETO")).asInteger(), 3000);
        EXPECT_EQ(l.MainTable().state(), platform::DatasetState::Insert);
        EXPECT_EQ(d.lblNumeroBoleto->text(), QStringLiteral("3000"));
        l.MainTable().cancel();
    });
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.parametros_cobranca WHERE id_parametros_cobranca > 4600")).toInt(), 0);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("O Início da Faixa dos Boletos foi alterado. Deseja atualizar o Número Boleto?")});
}

// ---------------------------------------------------------------------------------------------
// The check of a row against its registries.

TEST_F(ParametrosCobrancaPropagacao, TheConsistencyCheckStopsAtTheFirstDifferenceWithItsRegistry)
{
    // Make the account, the wallet and the species agree with row 4510.
    banco().execute(QStringLiteral(R"(DO $$ BEGIN
        UPDATE tulva_fin.banco SET numero_documento_boleto = 'P', local_pagamento = 'NO BANCO', versao_leiaute_arquivo = NULL,
                                   versao_leiaute_lote = NULL, remessa_cobranca_eletronica = NULL, retorno_cobranca_eletronica = NULL
         WHERE codigo_banco = 341;
        UPDATE tulva_fin.conta_corrente SET tipo_cobranca = 'T', layout_remessa = 0, layout_retorno = 0, posto_agencia = '12',
               aceite_cobranca = 'N', imprime_endereco_cedente = 1, nome_beneficiario = 'NOME GUARDADO', nosso_numero_ini = 1001,
               nosso_numero_fim = 9999, tipo_remessa = 'TM', prefixo_remessa = 'CB', extensao_remessa = 'REM',
               observacao_boleto = E'LINHA 1\r\nLINHA 2', utiliza_observacao_boleto = 1, numeracao_remessa_anual = NULL,
               retorno_data_baixa_titulo = NULL, imprime_sacador_avalista = NULL, flag_mensagem = NULL
         WHERE sequencial_conta_corrente = 4501;
        UPDATE tulva_fin.parametros_cobranca SET observacao_boleto = 'LINHA 1LINHA 2' WHERE id_parametros_cobranca = 4510;
        UPDATE tulva_fin.carteira SET dias_protesto = 5, dias_devolucao = 0 WHERE codigo_carteira = 4510;
        UPDATE tulva_fin.especie_cobranca SET sequencial_especie_titulo = 45, codigo_empenho = 45, codigo_instrucao_cobranca = 45,
               descricao = 'CARTEIRA ANTIGA'
         WHERE id_especie_cobranca = 4510;
        END $$)"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        // Agreeing registries, the observation compared without its line breaks: nothing said.
        EXPECT_NO_THROW(d.Pr_ValidaParametroCobrancaOrigem());
        EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'|').toStdString();
        // An empty and a filled value differ; the old value counts, not what was typed.
        banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET cip = '001' WHERE sequencial_conta_corrente = 4501"));
        Digita(d.DBEDescricao, QStringLiteral("DIGITADA"));
        EXPECT_THROW(d.Pr_ValidaParametroCobrancaOrigem(), platform::Abort);
        l.MainTable().cancel();
    });
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral(
                              "O Valor antigo do campo \"CIP\" dos Parametros de Cobrança está diferente do valor gravado no "
                              "Cadastro de Conta Corrente! Favor verificar e corrigir antes de fazer qualquer alteração!")});
}

TEST(RemoveQuebrasLinha, RemovesEveryKindOfLineBreak)
{
    EXPECT_EQ(payments::Fn_RemoveQuebrasLinha(QStringLiteral("a\r\nb\rc\nd\n\re")), QStringLiteral("abcde"));
}

} // namespace
