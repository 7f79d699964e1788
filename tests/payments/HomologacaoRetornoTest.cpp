// Step 4's return: the amounts and flags of a line, the title a returned nosso número names at
// each bank, and the processing of a return's lines through the window.
#include "HomologacaoSupport.h"

#include "payments/collection_parameters/RetornoHomologacao.h"
#include "platform/Abort.h"

#include <QDate>
#include <QRegularExpression>

using namespace tulva;
using payments::TF_ParametrosCobrancaDetalhe;

namespace {

// ---------------------------------------------------------------------------------------------
// Amounts and flags.

TEST(ValoresRetornoHomologacao, TheLinesAmountsFollowWhatWasPaidAgainstTheTitle)
{
    const QDate dia(2026, 12, 10);
    struct Caso {
        const char* nome;
        double titulo, pago;
        QDate movimento, dataDesconto;
        double percentual;
        int recebimentos;
        double desconto, acrescimo, bruto;
    };
    const Caso casos[] = {
        {"PagouAMais", 100, 120, dia, {}, 0, 0, 0, 20, 100},
        {"DescontoNoPrazo", 100, 95, dia, dia, 5, 0, 5, 0, 100},
        {"DescontoDepoisDoPrazo", 100, 90, dia.addDays(1), dia, 5, 0, 10, 0, 100},
        {"DescontoDeTituloJaRecebido", 100, 95, dia, dia, 5, 1, 5, 0, 100}, // the difference, not the percentage
        {"NadaPago", 100, 0, dia, {}, 0, 0, 0, 0, 0},
        {"Exato", 100, 100, dia, {}, 0, 0, 0, 0, 100},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const payments::ValoresLinhaRetorno v = payments::ValoresRetorno(c.titulo, c.pago, c.movimento, c.dataDesconto, c.percentual, c.recebimentos);
        EXPECT_DOUBLE_EQ(v.desconto, c.desconto);
        EXPECT_DOUBLE_EQ(v.acrescimo, c.acrescimo);
        EXPECT_DOUBLE_EQ(v.bruto, c.bruto);
        EXPECT_DOUBLE_EQ(v.titulo, c.titulo);
        EXPECT_DOUBLE_EQ(v.pago, c.pago);
    }
}

TEST(FlagsRetornoHomologacao, TheSettlementRulesHoldTheMovementBackOrSayWhatTheLineWrites)
{
    struct Caso {
        const char* nome;
        const char* tipoDesconto;
        const char* tipoAcrescimo;
        double pago, titulo, acrescimo, desconto;
        int vencido;
        bool instrucaoExiste;
        const char* esperado; // instrução, recebimento, abatimento, parcial
    };
    const Caso casos[] = {
        {"Normal", "D", "A", 100, 100, 0, 0, 0, false, "1100"},
        {"DescontoRetido", "N", "A", 90, 100, 0, 10, 0, false, "0000"},
        {"DescontoRetidoMinusculo", "n", "A", 90, 100, 0, 10, 0, false, "0000"}, // 'n' counts as 'N'
        {"AcrescimoRetidoEmDia", "D", "N", 110, 100, 10, 0, 0, false, "0000"},
        {"AcrescimoVencidoLiquida", "D", "N", 110, 100, 10, 0, 1, false, "1100"},
        {"AcrescimoNunca", "D", "T", 110, 100, 10, 0, 1, false, "0000"},
        {"Abatimento", "I", "A", 90, 100, 0, 10, 0, false, "1110"},
        {"AbatimentoMinusculoNao", "i", "A", 90, 100, 0, 10, 0, false, "1100"}, // only 'I' as written
        {"Parcial", "P", "A", 90, 100, 0, 10, 0, false, "1101"},
        {"ParcialMinusculoNao", "p", "A", 90, 100, 0, 10, 0, false, "1100"},
        {"InstrucaoJaExiste", "I", "A", 90, 100, 0, 10, 0, true, "0100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        payments::LinhaRetornoFlags l;
        l.executaMovBancario = 1;
        l.executaRetInstrucao = 1;
        l.vencido = c.vencido;
        l.valorPago = c.pago;
        l.valorTitulo = c.titulo;
        l.valorAcrescimo = c.acrescimo;
        l.valorDesconto = c.desconto;
        l.instrucaoExiste = c.instrucaoExiste;
        const payments::FlagsLinhaRetorno f = payments::FlagsRetorno(l, QString::fromLatin1(c.tipoDesconto), QString::fromLatin1(c.tipoAcrescimo));
        EXPECT_EQ(QStringLiteral("%1%2%3%4").arg(f.insereInstrucao).arg(f.insereRecebimento).arg(f.insereInstrucaoAbatimento).arg(f.liquidacaoParcial),
                  QString::fromLatin1(c.esperado));
    }
    // Without a bank movement nothing is held back and no receipt is written.
    payments::LinhaRetornoFlags semMovimento;
    semMovimento.executaRetInstrucao = 1;
    semMovimento.valorPago = 90;
    semMovimento.valorTitulo = 100;
    const payments::FlagsLinhaRetorno f = payments::FlagsRetorno(semMovimento, QStringLiteral("N"), QStringLiteral("T"));
    EXPECT_EQ(f.insereInstrucao, 1);
    EXPECT_EQ(f.insereRecebimento, 0);
}

// ---------------------------------------------------------------------------------------------
// The title of a returned nosso número.

class NossoNumero : public test::Homologacao {};

TEST_F(NossoNumero, AReturnedNossoNumeroNamesItsTitleByItsDigitsOrAsTheBankPrintsIt)
{
    // Wallets 4511 (the company prints, "09") and 4512 (the bank prints); one open title per case.
    banco().execute(QStringLiteral(R"(DO $$ BEGIN
        INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO'), (399, 'HSBC'), (33, 'SANTANDER'), (104, 'CAIXA')
          ON CONFLICT DO NOTHING;
        INSERT INTO tulva_fin.carteira (codigo_carteira, carteira_impressao, imprime_boleto) VALUES (4511, '09', 1), (4512, '09', 0)
          ON CONFLICT DO NOTHING;
        INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira) VALUES (4511, 'EMPRESA', 4511),
          (4512, 'BANCO', 4512) ON CONFLICT DO NOTHING;
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, codigo_banco,
                                              banco_correspondente, sequencial_conta_corrente, id_especie_cobranca, numero_titulo_banco,
                                              data_baixa)
        VALUES (4560, 1, 'D-1', 10, 341, NULL, 4501, 4510, '00012345-6', NULL),  -- digits of bank 341
               (4561, 1, 'D-2', 10, 1, 341, 4502, 4510, '777', NULL),           -- bank 341 as correspondent
               (4562, 1, 'F-1', 10, 237, NULL, 4501, 4511, '123', NULL),        -- Bradesco, the company prints
               (4563, 1, 'F-2', 10, 399, NULL, 4501, 4511, '5', NULL),          -- HSBC
               (4564, 1, 'F-3', 10, 33, NULL, 4501, 4511, '88', NULL),          -- Santander
               (4565, 1, 'B-1', 10, 104, NULL, 4501, 4512, 'AB-9', NULL),       -- the bank prints: as stored
               (4566, 1, 'F-4', 10, 237, NULL, 4501, 4511, '321', '2026-01-01'); -- written off
        END $$)"));
    const auto impresso = [&](int banco, int titulo) {
        return valor(QStringLiteral("SELECT trim(tulva_fin.nosso_numero_impresso(%1, %2))").arg(banco).arg(titulo)).toString();
    };
    // The forms the banks print, each with its check digit after the stored number: their digits
    // name another number, so only the bank's form finds them.
    const QString bradesco = impresso(237, 4562);
    const QString hsbc = impresso(399, 4563);
    const QString santander = impresso(33, 4564);
    const auto digitos = [](const QString& t) { return QString(t).remove(QRegularExpression(QStringLiteral("[^0-9]"))).toLongLong(); };
    EXPECT_EQ(digitos(bradesco) / 10, 123) << bradesco.toStdString();
    EXPECT_EQ(digitos(hsbc) / 10, 5) << hsbc.toStdString();
    EXPECT_EQ(digitos(santander) / 10, 88) << santander.toStdString();
    struct Caso {
        const char* nome;
        QString nosso;
        int banco;
        qint64 esperado;
    };
    const Caso casos[] = {
        {"PelosDigitos", QStringLiteral("12345-6"), 341, 4560},
        {"PelosDigitosComZeros", QStringLiteral("000000123456"), 341, 4560},
        {"ComoCorrespondente", QStringLiteral("777"), 341, 4561},
        {"OutroBancoNao", QStringLiteral("12345-6"), 237, 0},
        {"Bradesco", bradesco, 237, 4562},
        {"Hsbc", hsbc, 399, 4563},
        {"Santander", santander, 33, 4564},
        {"BancoImprimeComoGuardado", QStringLiteral("AB-9"), 104, 4565},
        {"BaixadoNao", impresso(237, 4566), 237, 0},
        {"SemDigitosNada", QStringLiteral("XYZ"), 341, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(payments::LocalizaTituloNossoNumero(banco(), c.nosso, c.banco), c.esperado) << c.nosso.toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// Processing through the window.

// Return 4595 of account 4501 (bank 341, file "CB0101.RET"), the account row's step-4 return,
// with its lines on test titles 4580 (value 100, paid 120) and 4581 (value 50, paid 50, its bank
// number already given); a newer return 4596 of the company and bank. Company 1 settles with
// history 4501 and write-off type 4501; account 4501 settles on the credit date.
const char* const kRetornoProcessar = R"(DO $$ BEGIN
  INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (4501, 'NORMAL', 'N') ON CONFLICT DO NOTHING;
  INSERT INTO tulva_fin.historico_bancario (codigo_historico, descricao, codigo_especie_movimento) VALUES (4501, 'COBRANCA', 'CR')
    ON CONFLICT DO NOTHING;
  INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa, tipo_complemento)
  VALUES (4550, 'LIQUIDACAO', 0, NULL), (4551, 'PRORROGACAO', 0, 'D') ON CONFLICT DO NOTHING;
  UPDATE tulva_fin.parametros SET codigo_historico = 4501, codigo_tipo_baixa = 4501, tipo_desconto_cobranca = 'D',
                                  tipo_acrescimo_cobranca = 'A'
   WHERE codigo_empresa = 1;
  UPDATE tulva_fin.conta_corrente SET retorno_data_baixa_titulo = 'C' WHERE sequencial_conta_corrente = 4501;
  UPDATE tulva_fin.parametros_cobranca SET passo2 = 1, passo3 = 1, sequencial_retorno = 4595 WHERE id_parametros_cobranca = 4510;
  DELETE FROM tulva_fin.recebimento_titulo WHERE sequencial_titulo_receber BETWEEN 4580 AND 4589;
  DELETE FROM tulva_fin.movimento_bancario WHERE sequencial_conta_corrente = 4501;
  DELETE FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno IN (4595, 4596);
  DELETE FROM tulva_fin.retorno WHERE sequencial_retorno IN (4595, 4596);
  INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, valor,
                                        codigo_banco, sequencial_conta_corrente, id_especie_cobranca, homologacao, numero_titulo_banco)
  VALUES (4580, 1, 1, 'HML-1', 100, 341, 4501, 4510, 1, NULL), (4581, 1, 1, 'HML-2', 50, 341, 4501, 4510, 1, '999');
  INSERT INTO tulva_fin.retorno (sequencial_retorno, codigo_banco, codigo_empresa, data, nome_arquivo, sequencial_conta_corrente)
  VALUES (4595, 341, 1, '2026-12-10 08:00', 'CB0101.RET', 4501), (4596, 341, 1, '2026-12-11 08:00', '.', 4501);
  INSERT INTO tulva_fin.arquivo_retorno (id_arquivo_retorno, sequencial_retorno, linha, sequencial_titulo_receber, nosso_numero,
      sequencial_conta_corrente, codigo_empresa, codigo_ocorrencia, valor_pago, executa_mov_bancario, executa_ret_instrucao,
      atualiza_nosso_numero, numero_titulo, data_movimento, data_credito, data_operacao, complemento, vencido)
  VALUES (4595, 4595, 1, 4580, '1001', 4501, 1, 4550, 120, 1, 1, 1, 'HML-1', '2026-12-09', '2026-12-10', NULL, NULL, 0),
         (4596, 4595, 2, 4581, '1002', 4501, 1, 4550, 50, 1, 1, 1, 'HML-2', '2026-12-09', '2026-12-10', NULL, NULL, 0);
END $$)";

class RetornoProcessado : public test::Homologacao {
protected:
    void SetUp() override
    {
        test::Homologacao::SetUp();
        banco().execute(QString::fromUtf8(kRetornoProcessar));
    }
    // Processes the step-4 return in the window: its page, the question answered Yes.
    void processa(TF_ParametrosCobrancaDetalhe& d)
    {
        entraNaAba(d);
        d.PGC_Homolog->setCurrentWidget(d.TBS_HomologProcessarRetorno);
        ui.answer(QMessageBox::Yes);
        EXPECT_NO_THROW(d.B_ProcessarRetornoClick());
    }
    QString recebimentos()
    {
        return valor(QStringLiteral(R"(
            SELECT string_agg(concat_ws('/', r.sequencial_titulo_receber, r.valor_bruto, r.valor_liquido, r.acrescimo1,
                                        r.codigo_tipo_baixa, r.data::date, m.valor, m.data::date, m.sequencial_conta_corrente,
                                        m.codigo_historico, m.codigo_especie_movimento), ' ' ORDER BY r.sequencial_titulo_receber)
              FROM tulva_fin.recebimento_titulo r
              JOIN tulva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
             WHERE r.sequencial_titulo_receber BETWEEN 4580 AND 4589)"))
            .toString();
    }
    // Each title of the return as the settlement rule left it: "key:write-off day:received:type",
    // "-" for Null, and whether its write-off carries its receipt's user.
    QString liquidacoes()
    {
        return valor(QStringLiteral(R"(
            SELECT string_agg(concat_ws(':', t.sequencial_titulo_receber, coalesce(t.data_baixa::date::text, '-'),
                                        coalesce(t.valor_recebido::text, '-'), coalesce(t.codigo_tipo_baixa::text, '-'),
                                        CASE WHEN t.data_baixa IS NULL THEN '-'
                                             WHEN t.usuario_baixa = r.usuario THEN 'usuario' ELSE 'outro' END),
                              ' ' ORDER BY t.sequencial_titulo_receber)
              FROM tulva_fin.titulo_receber t
              LEFT JOIN tulva_fin.recebimento_titulo r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
             WHERE t.sequencial_titulo_receber IN (4580, 4581))"))
            .toString();
    }
};

TEST_F(RetornoProcessado, EveryLineSettlesItsTitleUnderTheProcessedReturnAndASecondRunWritesNothingAgain)
{
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        processa(d);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Processamento concluído!\rForam processadas 2 linhas."));
        EXPECT_FALSE(d.B_ProcessarRetorno->isEnabled());
        // The lines' amounts in the grid: 4580 paid 20 more than its 100.
        d.Q_ProcessaRetorno->first();
        EXPECT_DOUBLE_EQ(d.Q_ProcessaRetorno->field(QStringLiteral("VALOR_ACRESCIMO")).asFloat(), 20);
        EXPECT_EQ(d.Q_ProcessaRetorno->field(QStringLiteral("SITUACAO")).asString(), QStringLiteral("O"));
        // Again: the lines are done, nothing is written twice.
        processa(d);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Processamento concluído!\rForam processadas 0 linhas."));
        l.MainTable().cancel();
    });
    EXPECT_EQ(recebimentos(), QStringLiteral("4580/100.00/120.00/20.00/4501/2026-12-10/120.00/2026-12-10/4501/4501/CR "
                                             "4581/50.00/50.00/0.00/4501/2026-12-10/50.00/2026-12-10/4501/4501/CR"));
    // The returned instruction under the return processed, not the newest of the bank.
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber || ':' || sequencial_retorno || ':' || complemento, ' ' "
                                   "ORDER BY 1) FROM tulva_fin.instrucao_titulo WHERE codigo_instrucao_cobranca = 4550")).toString(),
                  QStringLiteral("4580:4595:- 4581:4595:-"));
    // The bank number written only where the title had none.
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(numero_titulo_banco, ' ' ORDER BY sequencial_titulo_receber) FROM tulva_fin.titulo_receber "
                                   "WHERE sequencial_titulo_receber IN (4580, 4581)")).toString(),
              QStringLiteral("1001 999"));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(sequencial_retorno || ':' || coalesce(situacao_plugboleto, '-'), ' ' ORDER BY sequencial_retorno) "
                                   "FROM tulva_fin.retorno WHERE sequencial_retorno IN (4595, 4596)")).toString(),
              QStringLiteral("4595:Processado 4596:-"));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(situacao, '' ORDER BY linha) FROM tulva_fin.arquivo_retorno "
                                   "WHERE sequencial_retorno = 4595")).toString(),
              QStringLiteral("OO"));
    // Both titles written off by the settlement rule on the receipt's day, by its type and user.
    EXPECT_EQ(liquidacoes(), QStringLiteral("4580:2026-12-10:100.00:4501:usuario 4581:2026-12-10:50.00:4501:usuario"));
}

// The company's settings decide, through the settlement rule, whether the first line's title is
// settled, settled in part or held; the second line (paid in full) settles its title each time.
TEST_F(RetornoProcessado, EachLinesTitleIsSettledInPartOrHeldByTheSettlementRule)
{
    struct Caso {
        const char* nome;
        const char* tipoDesconto;
        const char* tipoAcrescimo;
        double pago; // the first line's, on its title of 100
        const char* titulo;
    };
    const Caso casos[] = {
        {"DescontoConcedido", "D", "A", 90, "4580:2026-12-10:100.00:4501:usuario"},
        {"DescontoRecusado", "N", "A", 90, "4580:-:-:-:-"},
        {"LiquidacaoParcial", "P", "A", 90, "4580:-:90.00:-:-"},
        {"AcrescimoNunca", "D", "T", 120, "4580:-:-:-:-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("DO $$ BEGIN DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber IN (4580, 4581); "
                                       "DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (4580, 4581); END $$"));
        banco().execute(QString::fromUtf8(kRetornoProcessar));
        banco().execute(QStringLiteral("UPDATE tulva_fin.parametros SET tipo_desconto_cobranca = :d, tipo_acrescimo_cobranca = :a "
                                       "WHERE codigo_empresa = 1"),
                        {{QStringLiteral("d"), QString::fromLatin1(c.tipoDesconto)}, {QStringLiteral("a"), QString::fromLatin1(c.tipoAcrescimo)}});
        banco().execute(QStringLiteral("UPDATE tulva_fin.arquivo_retorno SET valor_pago = :p WHERE id_arquivo_retorno = 4595"),
                        {{QStringLiteral("p"), c.pago}});
        auto& l = lista();
        l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
            processa(d);
            l.MainTable().cancel();
        });
        EXPECT_EQ(liquidacoes(), QString::fromLatin1(c.titulo) + QStringLiteral(" 4581:2026-12-10:50.00:4501:usuario"));
    }
}

TEST_F(RetornoProcessado, AFailingLineIsNamedWithItsReasonAndTheOthersAreProcessed)
{
    // The first line has no amount paid; the second title is written off: no receipt, its bank
    // number kept, its returned instruction still written.
    banco().execute(QStringLiteral("DO $$ BEGIN UPDATE tulva_fin.arquivo_retorno SET valor_pago = NULL WHERE id_arquivo_retorno = 4595; "
                                   "UPDATE tulva_fin.titulo_receber SET data_baixa = '2026-12-01', numero_titulo_banco = NULL "
                                   "WHERE sequencial_titulo_receber = 4581; END $$"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        processa(d);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Existe 1 linha(s) com inconsistência no Retorno.\rAcerte essas inconsistências e tente "
                                                    "processar novamente.\r\rTítulo 4580 (nosso número 1001): A linha não tem o valor pago."));
        EXPECT_TRUE(d.B_ProcessarRetorno->isEnabled() || d.B_ProcessarRetorno->isHidden());
        l.MainTable().cancel();
    });
    EXPECT_EQ(recebimentos(), QString());
    EXPECT_EQ(valor(QStringLiteral("SELECT coalesce(numero_titulo_banco, '-') FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 4581"))
                  .toString(),
              QStringLiteral("-"));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber::text, ' ') FROM tulva_fin.instrucao_titulo "
                                   "WHERE codigo_instrucao_cobranca = 4550")).toString(),
              QStringLiteral("4581"));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(coalesce(situacao, '-'), '' ORDER BY linha) FROM tulva_fin.arquivo_retorno "
                                   "WHERE sequencial_retorno = 4595")).toString(),
              QStringLiteral("-O"));
}

TEST_F(RetornoProcessado, AComplementThatDoesNotFitItsInstructionStopsTheRunWithItsMessage)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.arquivo_retorno SET codigo_ocorrencia = 4551, complemento = 'amanhã' "
                                   "WHERE id_arquivo_retorno = 4595"));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        processa(d);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Erro na Formatação do Tipo do Complemento da Instrução de Código 4551! Por favor, "
                                                    "verifique o Cadastro! "));
        l.MainTable().cancel();
    });
    // The run ended at the first line: nothing written.
    EXPECT_EQ(recebimentos(), QString());
}

// The step-4 page reads the returns again each time it is shown, so that the import works on
// the newest; an emptied return number leaves no lines in the grid.
TEST_F(RetornoProcessado, TheStepFourPageReadsTheReturnsAfreshAndAnEmptiedNumberEmptiesItsLines)
{
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        d.PGC_Homolog->setCurrentWidget(d.TBS_HomologProcessarRetorno);
        ASSERT_TRUE(d.Q_Retorno->active());
        EXPECT_EQ(d.Q_Retorno->field(QStringLiteral("SEQUENCIAL_RETORNO")).asInteger(), 4596);
        EXPECT_EQ(d.Q_ProcessaRetorno->recordCount(), 2);
        banco().execute(QStringLiteral("INSERT INTO tulva_fin.retorno (sequencial_retorno, codigo_banco, codigo_empresa, data, nome_arquivo, "
                                       "sequencial_conta_corrente) VALUES (4597, 341, 1, '2026-12-12 08:00', '.', 4501)"));
        d.PGC_Homolog->setCurrentWidget(d.TBS_HomologFinalizar);
        d.PGC_Homolog->setCurrentWidget(d.TBS_HomologProcessarRetorno);
        EXPECT_EQ(d.Q_Retorno->field(QStringLiteral("SEQUENCIAL_RETORNO")).asInteger(), 4597);
        EXPECT_EQ(d.Q_InfoRetorno->field(QStringLiteral("RETORNO")).asInteger(), 4597);

        l.MainTable().field(QStringLiteral("SEQUENCIAL_RETORNO")).clear();
        d.DBEdit_NumeroRetornoExit();
        EXPECT_TRUE(d.Q_ProcessaRetorno->active());
        EXPECT_TRUE(d.Q_ProcessaRetorno->isEmpty());
        l.MainTable().cancel();
    });
}

TEST_F(RetornoProcessado, AReturnWithoutItsFileOrWithoutLinesIsNotProcessed)
{
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        d.PGC_Homolog->setCurrentWidget(d.TBS_HomologProcessarRetorno);
        banco().execute(QStringLiteral("UPDATE tulva_fin.retorno SET nome_arquivo = '.' WHERE sequencial_retorno = 4595"));
        EXPECT_THROW(d.B_ProcessarRetornoClick(), platform::Abort);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("É necessário importar o arquivo de retorno para processar. Por Favor, Verifique!"));
        // Answered No: nothing.
        banco().execute(QStringLiteral("UPDATE tulva_fin.retorno SET nome_arquivo = 'CB0101.RET' WHERE sequencial_retorno = 4595"));
        ui.answer(QMessageBox::No);
        d.B_ProcessarRetornoClick();
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Deseja realmente processar os títulos importados?"));
        l.MainTable().cancel();
    });
    EXPECT_EQ(recebimentos(), QString());
}

} // namespace
