// The rules of return processing without a database: what one item does to its title, and the
// steps before a run.
#include "collection_files/retorno/DecisaoRetorno.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tulva::cob::retorno;
using tulva::platform::Currency;

namespace {

// The result is optional: a Valor may also be empty, which is different from zero.
Valor reais(double v) { return Currency::fromDouble(v); }
QDateTime dia(int d, int m, int a) { return QDate(a, m, d).startOfDay(); }

// Everything one decision says, on one line: the table below reads like the rule.
QString resumo(const DecisaoItem& d)
{
    // A dash means that the decision carries no value there, which the table needs to tell apart
    // from zero: ret=- leaves the wallet mark unset, ret=0 sets it.
    const auto v = [](const QVariant& x) { return x.isNull() ? QStringLiteral("-") : x.toString(); };
    const auto r = [](const Valor& x) { return x ? x->toString() : QStringLiteral("-"); };
    const auto data = [](const QDateTime& x) { return x.isNull() ? QStringLiteral("-") : x.date().toString(Qt::ISODate); };
    QStringList partes;
    // A refusal and an invalid complement return at once, since nothing else of the decision
    // counts then. Aplicado is split in two by retido: a held item is still an applied one, with
    // fewer writes. The parts that follow appear only when the decision has them, so a missing
    // "rec=" in an expected text proves that no receipt is made.
    switch (d.resultado) {
    case DecisaoItem::Resultado::Ignorado: partes << QStringLiteral("ignorado"); break;
    case DecisaoItem::Resultado::Recusado: return QStringLiteral("recusado:") + d.erro;
    case DecisaoItem::Resultado::ComplementoInvalido: return QStringLiteral("complemento inválido");
    case DecisaoItem::Resultado::Aplicado: partes << (d.retido ? QStringLiteral("retido") : QStringLiteral("aplicado")); break;
    }
    if (d.titulo)
        partes << QStringLiteral("título[nn=%1 corr=%2 cart=%3 id=%4 ret=%5 baixa=%6]")
                      .arg(v(d.titulo->numeroTituloBanco), v(d.titulo->nossoNumeroCorrespondente),
                           v(d.titulo->carteiraRetornoBanco), v(d.titulo->identificadorTituloBanco),
                           v(d.titulo->retornadoCarteira), data(d.titulo->dataBaixa));
    if (d.instrucao) partes << QStringLiteral("instr=%1:%2").arg(v(d.instrucao->codigo), d.instrucao->complemento);
    // The ten places are filled in two calls, eight and then two. F or T tells whether the receipt
    // goes through the borderô or is the title's own.
    if (d.recebimento)
        partes << QStringLiteral("rec=%1 tipo=%2 data=%3 mov=%4 bruto=%5 liq=%6 acr=%7/%8 desc=%9/%10")
                      .arg(d.recebimento->fatura ? "F" : "T", v(d.recebimento->tipoBaixa), data(d.recebimento->data),
                           data(d.recebimento->dataMovimento), r(d.recebimento->bruto), r(d.recebimento->liquido),
                           r(d.recebimento->acrescimo), v(d.recebimento->contaAcrescimo))
                      .arg(r(d.recebimento->desconto), v(d.recebimento->contaDesconto));
    if (d.abatimento) partes << QStringLiteral("abat=%1:%2").arg(v(d.abatimento->codigo), d.abatimento->complemento);
    if (d.log)
        partes << QStringLiteral("log=%1/%2/%3/%4")
                      .arg(v(d.log->motivo), v(d.log->liquidado), data(d.log->dataLiquidacao), d.log->desconto.toString());
    return partes.join(u' ');
}

// A settling occurrence of title 1001 of company 1 at bank 237, paid in full on 10 March, with
// its bank number to record; the title open, of 100, in no borderô.
struct Caso {
    ItemProcessamento item;
    TituloProcessamento titulo;
    InstrucaoProcessamento instrucao;
    BorderoProcessamento bordero;
    RegrasRetorno regras;

    // The values are chosen so that a result shows where it came from. Movement, credit and the
    // server's day are 10 March, 12 March and 1 April; the discount account is 901 and the
    // addition account 902; the wallet is 9 at the bank and 109 on the title. The user name ends
    // in a blank to show that it is trimmed.
    Caso()
    {
        item.titulo = 1001;
        item.executaMovBancario = 1;
        item.executaRetInstrucao = 1;
        item.instrucao = 50;
        item.atualizaNossoNumero = 1;
        item.nossoNumero = QStringLiteral("000123");
        item.carteiraBanco = 9;
        item.carteiraTitulo = 109;
        item.valorTitulo = item.valorBruto = item.valorPago = reais(100);
        item.valorDesconto = item.valorAcrescimo = reais(0);
        item.codigoTipoBaixa = 1;
        item.codigoEmpresa = 1;
        item.contaCorrente = 10;
        item.codigoHistorico = 5;
        item.numeroTitulo = QStringLiteral("T1001");
        item.contaDesconto1 = 901;
        item.contaAcrescimo1 = 902;
        item.dataMovimento = dia(10, 3, 2026);
        item.dataCredito = dia(12, 3, 2026);
        titulo.existe = true;
        titulo.empresa = 1;
        titulo.banco = 237;
        titulo.valor = reais(100);
        regras.empresa = 1;
        regras.banco = 237;
        regras.instrucaoAbatimento = 60;
        regras.hoje = QDate(2026, 4, 1);
        regras.agora = QDateTime(QDate(2026, 4, 1), QTime(9, 30));
        regras.usuario = QStringLiteral("ANA ");
        regras.codigoUsuario = QStringLiteral("16384");
    }
};

// One row of the table: a change to the standard Caso and the complete resumo() expected from it.
// nome becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. ajusta may be empty.
struct Linha {
    const char* nome;
    std::function<void(Caso&)> ajusta;
    const char* esperado;
};

// The first row is the standard case unchanged, and the others read best as differences from it:
// bank number 000123 and wallet 9 recorded, write-off on the movement date, instruction 50 with
// "-" for no complement, a receipt of 100 of type 1, and a log line of reason, settled flag, date
// and discount.
const Linha kLinhas[] = {
    {"PaidInFullSettlesOnTheMovementDate", {},
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=2026-03-10] instr=50:- "
     "rec=T tipo=1 data=2026-03-10 mov=2026-03-10 bruto=100 liq=100 acr=0/- desc=0/- log=-/1/2026-03-10/0"},
    {"AnOccurrenceThatDoesNotSettleIsNeverHeld",
     [](Caso& c) {
         // Nothing was paid and kind N would hold an underpaid title, but without a bank movement
         // there is no settlement to hold. The instruction is written as usual and the log says 0
         // for settled.
         c.item.executaMovBancario = 0;
         c.item.valorPago = reais(0);
         c.regras.tipoDesconto = QStringLiteral("N");
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=-] instr=50:- log=-/0/2026-03-10/0"},
    {"DiscountKindNHoldsAnUnderpaidTitle",
     [](Caso& c) {
         // 90 paid of 100 is enough to hold the item, although its discount field is zero. Holding
         // drops the instruction, the receipt and the write-off but keeps the bank data, so the
         // title still gets its bank number. The kind is accepted in lower case.
         c.regras.tipoDesconto = QStringLiteral("n");
         c.item.valorPago = reais(90);
     },
     "retido título[nn=000123 corr=- cart=9 id=- ret=- baixa=-] log=Titulo com desconto/0/2026-03-10/0"},
    {"AdditionKindNHoldsAnAdditionBeforeTheDueDate",
     [](Caso& c) {
         // An addition of 5 on a title not yet overdue is held. The next row differs only in
         // vencido = 1 and is accepted, with the 5 posted to account 902.
         c.regras.tipoAcrescimo = QStringLiteral("N");
         c.item.valorAcrescimo = reais(5);
     },
     "retido título[nn=000123 corr=- cart=9 id=- ret=- baixa=-] log=Titulo com acréscimo/0/2026-03-10/0"},
    {"AdditionKindNTakesItOnceOverdue",
     [](Caso& c) {
         c.regras.tipoAcrescimo = QStringLiteral("N");
         c.item.valorAcrescimo = reais(5);
         c.item.vencido = 1;
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=2026-03-10] instr=50:- "
     "rec=T tipo=1 data=2026-03-10 mov=2026-03-10 bruto=100 liq=100 acr=5/902 desc=0/- log=-/1/2026-03-10/0"},
    {"AdditionKindTHoldsEveryAddition",
     [](Caso& c) {
         // With kind T being overdue makes no difference: the same 5 and vencido = 1 that kind N
         // accepts are held here.
         c.regras.tipoAcrescimo = QStringLiteral("t");
         c.item.valorAcrescimo = reais(5);
         c.item.vencido = 1;
     },
     "retido título[nn=000123 corr=- cart=9 id=- ret=- baixa=-] log=Titulo com acréscimo/0/2026-03-10/0"},
    {"DiscountKindPIsAPartialLiquidationThatLeavesTheTitleOpen",
     [](Caso& c) {
         // Kind P receives just the 90 that came in, as gross and as net. The discount of 10 is
         // neither granted nor logged, and since 90 does not reach 100 the title stays open.
         c.regras.tipoDesconto = QStringLiteral("P");
         c.item.valorPago = reais(90);
         c.item.valorDesconto = reais(10);
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=-] instr=50:- "
     "rec=T tipo=1 data=2026-03-10 mov=2026-03-10 bruto=90 liq=90 acr=0/- desc=0/- log=Liquidação Parcial/0/2026-03-10/0"},
    {"DiscountKindPIsTakenAsStored",
     [](Caso& c) {
         // Unlike N and T, P is compared exactly as stored. A small "p" falls to the general rule,
         // which grants the discount: gross 90 + 10 = 100, net 90, with the 10 posted to account
         // 901, and the title is written off.
         c.regras.tipoDesconto = QStringLiteral("p");
         c.item.valorPago = reais(90);
         c.item.valorDesconto = reais(10);
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=2026-03-10] instr=50:- "
     "rec=T tipo=1 data=2026-03-10 mov=2026-03-10 bruto=100 liq=90 acr=0/- desc=10/901 log=-/1/2026-03-10/10"},
    {"DiscountKindIAbatesTheDiscountAndSettles",
     [](Caso& c) {
         // The discount becomes an abatement under instruction 60 instead of part of the receipt,
         // so gross stays 90 and the title is still written off. The odd 10.004 shows where
         // rounding happens: the complement is text with two decimals, 10.00, while the log keeps
         // the value as it came.
         c.regras.tipoDesconto = QStringLiteral("I");
         c.item.valorPago = reais(90);
         c.item.valorDesconto = reais(10.004);
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=2026-03-10] instr=50:- "
     "rec=T tipo=1 data=2026-03-10 mov=2026-03-10 bruto=90 liq=90 acr=0/- desc=0/- abat=60:10.00 "
     "log=-/1/2026-03-10/10.004"},
    {"AnyOtherDiscountKindGrantsTheDiscount",
     [](Caso& c) {
         c.item.valorPago = reais(90);
         c.item.valorDesconto = reais(10);
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=2026-03-10] instr=50:- "
     "rec=T tipo=1 data=2026-03-10 mov=2026-03-10 bruto=100 liq=90 acr=0/- desc=10/901 log=-/1/2026-03-10/10"},
    {"ATitleWrittenOffBeforeGetsItsInstructionOnly",
     [](Caso& c) {
         // A title written off before the run gets neither bank data nor a receipt, which would
         // count the money twice. The instruction and the log line are still written.
         c.titulo.baixadoNoInicio = true;
         c.titulo.estado.dataBaixa = dia(1, 3, 2026);
     },
     "aplicado instr=50:- log=-/1/2026-03-10/0"},
    {"DatesOf1900AndBeforeGiveTheServersDate",
     [](Caso& c) { c.item.dataMovimento = dia(1, 1, 1900); },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=2026-04-01] instr=50:- "
     "rec=T tipo=1 data=2026-04-01 mov=2026-04-01 bruto=100 liq=100 acr=0/- desc=0/- log=-/1/1900-01-01/0"},
    {"AnAccountOfTheCreditDateReceivesOnTheOperationAndMovesOnTheCredit",
     [](Caso& c) {
         // With C, trailing blank ignored, three dates part ways: receipt and write-off take the
         // operation date, the 11th, while the movement and the log take the credit date, the
         // 12th.
         c.item.retornoDataBaixaTitulo = QStringLiteral("C ");
         c.item.dataOperacao = dia(11, 3, 2026);
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=2026-03-11] instr=50:- "
     "rec=T tipo=1 data=2026-03-11 mov=2026-03-12 bruto=100 liq=100 acr=0/- desc=0/- log=-/1/2026-03-12/0"},
    {"EarlierReceiptsCountTowardsTheWriteOff",
     [](Caso& c) {
         // The write-off compares the sum of receipts with the value: 40 from before plus 60 now
         // makes 100. The kind P row with 90 stayed open for want of that sum.
         c.titulo.recebido = Currency::fromDouble(40);
         c.regras.tipoDesconto = QStringLiteral("P");
         c.item.valorPago = reais(60);
         c.item.valorDesconto = reais(40);
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=2026-03-10] instr=50:- "
     "rec=T tipo=1 data=2026-03-10 mov=2026-03-10 bruto=60 liq=60 acr=0/- desc=0/- log=Liquidação Parcial/0/2026-03-10/0"},
    {"TheTitlesAbatementLowersWhatSettlesIt",
     [](Caso& c) {
         // The title's own abatement is taken off first: 100 - 10 = 90, which the payment of 90
         // reaches.
         c.titulo.abatimento = reais(10);
         c.item.valorBruto = c.item.valorPago = reais(90);
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=2026-03-10] instr=50:- "
     "rec=T tipo=1 data=2026-03-10 mov=2026-03-10 bruto=90 liq=90 acr=0/- desc=0/- log=-/1/2026-03-10/0"},
    {"ATitleWithoutValueIsNeverWrittenOff",
     [](Caso& c) { c.titulo.valor.reset(); },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=-] instr=50:- "
     "rec=T tipo=1 data=2026-03-10 mov=2026-03-10 bruto=100 liq=100 acr=0/- desc=0/- log=-/1/2026-03-10/0"},
    {"BankDataFillOnlyWhatTheTitleLacks",
     [](Caso& c) {
         // The number 555 and the correspondent's C0 are kept, and the missing identifier is
         // filled with 777. The wallet stays empty although the item brings 9: it is not recorded
         // when the item's bank number is not taken.
         c.titulo.estado.numeroTituloBanco = QStringLiteral("555");
         c.titulo.estado.nossoNumeroCorrespondente = QStringLiteral("C0");
         c.item.nossoNumeroCorrespondente = QStringLiteral("C1");
         c.item.identificadorTituloBanco = QStringLiteral("777");
         c.item.executaMovBancario = 0;
     },
     "aplicado título[nn=555 corr=C0 cart=- id=777 ret=- baixa=-] instr=50:- log=-/0/2026-03-10/0"},
    {"ABankNumberOfADotIsReplacedAndTheCorrespondentTakenWithItsWallet",
     [](Caso& c) {
         // A lone dot counts as no number, so 000123 replaces it. The correspondent's C1 is taken
         // too, as the title has none.
         c.titulo.estado.numeroTituloBanco = QStringLiteral(".");
         c.titulo.estado.carteiraRetornoBanco = 9;
         c.item.nossoNumeroCorrespondente = QStringLiteral("C1");
         c.item.executaMovBancario = 0;
     },
     "aplicado título[nn=000123 corr=C1 cart=9 id=- ret=- baixa=-] instr=50:- log=-/0/2026-03-10/0"},
    {"NothingChangesForATitleThatHasItAll",
     [](Caso& c) {
         // The item brings the values the title already has, so the decision holds no title write
         // at all rather than one that changes nothing. With the instruction switched off the
         // complement "abc" goes nowhere, and just the log remains.
         c.titulo.estado.numeroTituloBanco = QStringLiteral("000123");
         c.titulo.estado.carteiraRetornoBanco = 9;
         c.item.executaMovBancario = 0;
         c.item.executaRetInstrucao = 0;
         c.item.complemento = QStringLiteral("abc");
     },
     "aplicado log=-/0/2026-03-10/0"},
    {"TheComplementIsKeptAndTheObservationCut",
     [](Caso& c) {
         // A real date is kept as the text it came in. The type " d" shows that blanks and case
         // are ignored. The reason of 1100 characters does not appear in resumo(); the test body
         // checks that the observation has at most 1024.
         c.item.complemento = QStringLiteral("15/03/2026");
         c.instrucao.tipoComplemento = QStringLiteral(" d");
         c.item.motivoRejeicao = QString(1100, u'x');
         c.item.executaMovBancario = 0;
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=-] instr=50:15/03/2026 log=-/0/2026-03-10/0"},
    {"AComplementThatIsNoDateStopsTheRun",
     [](Caso& c) {
         // The day has to exist in the calendar, not merely look like a date. This result ends the
         // run, where a refusal concerns one item.
         c.item.complemento = QStringLiteral("31/02/2026");
         c.instrucao.tipoComplemento = QStringLiteral("D");
     },
     "complemento inválido"},
    {"AComplementThatIsNoNumberStopsTheRunEvenForAHeldItem",
     [](Caso& c) {
         c.instrucao.tipoComplemento = QStringLiteral("N"); // no complement counts as "-"
         // The payment of 90 would make kind N hold the item and write no instruction. The
         // complement is checked all the same and decides the result.
         c.regras.tipoDesconto = QStringLiteral("N");
         c.item.valorPago = reais(90);
     },
     "complemento inválido"},
    {"ATitleOfAnotherCompanyIsRefused",
     [](Caso& c) { c.titulo.empresa = 2; },
     "recusado:Título não encontrado no banco e empresa do retorno!"},
    {"ATitleOfTheCorrespondentBankIsTheReturns",
     [](Caso& c) {
         // The title's own bank is another one, but its correspondent is the 237 of the return,
         // and that is enough for the title to be accepted.
         c.titulo.banco = 1;
         c.titulo.bancoCorrespondente = 237;
         c.item.executaMovBancario = 0;
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=-] instr=50:- log=-/0/2026-03-10/0"},
    {"AnItemWithoutTitleIsRefusedWithTheImportsRemark",
     [](Caso& c) {
         c.item.titulo = 0;
         c.titulo = TituloProcessamento{};
         c.item.obsImportacao = QStringLiteral("Chave Tít(5) não encontrado!");
     },
     "recusado:Título não processado."},
    {"AnIgnoredLineIsOnlyLogged",
     [](Caso& c) {
         // An ignored line writes nothing to the title. Its log follows the usual rules for the
         // values: C takes the credit date, and a negative discount is logged as 0.
         c.item.ignorado = true;
         c.item.retornoDataBaixaTitulo = QStringLiteral("C");
         c.item.valorDesconto = reais(-5);
     },
     "ignorado log=Linha Ignorada/0/2026-03-12/0"},
    {"AnIgnoredLineWithoutTitleLeavesNoLog",
     [](Caso& c) {
         // The log line belongs to a title, so without one there is nothing to write.
         c.item.ignorado = true;
         c.item.titulo = 0;
     },
     "ignorado"},
    {"AFactoringBorderoWithoutWriteOffTypeIsRefused",
     [](Caso& c) {
         c.titulo.bordero = 78;
         c.bordero = {.existe = true, .factoring = 5, .razaoSocial = QStringLiteral("Fomento Um")};
     },
     "recusado: Da empresa 1 está vinculado a um Borderô  negociado com a Factoring 5 - Fomento Um , e não foi "
     "encontrado Tipo de Baixa configurada nos Parametros Financeiro, aba \"Negociação Desconto Títulos\"! Por favor, "
     "verifique!"},
    {"AFactoringBorderoOfANormalTypeIsReceivedThroughTheBordero",
     [](Caso& c) {
         // The type comes from the factoring, 7, and no longer from the item, 1. As a normal type
         // it makes the receipt go through the borderô, shown as F. The title is also marked as
         // not returned to the wallet, ret=0.
         c.titulo.bordero = 78;
         c.bordero = {.existe = true, .factoring = 5, .tipoBaixaFactoring = 7, .tipoBaixaFactoringNormal = true};
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=0 baixa=2026-03-10] instr=50:- "
     "rec=F tipo=7 data=2026-03-10 mov=2026-03-10 bruto=100 liq=100 acr=0/- desc=0/- log=-/1/2026-03-10/0"},
    {"ABorderoTitleBackInTheWalletIsReceivedAsTheTitles",
     [](Caso& c) {
         // Once the title is back in the wallet the receipt is its own again, shown as T, though
         // the type is still the factoring's 7. The mark goes from 1 back to 0.
         c.titulo.bordero = 78;
         c.titulo.estado.retornadoCarteira = 1;
         c.bordero = {.existe = true, .factoring = 5, .tipoBaixaFactoring = 7, .tipoBaixaFactoringNormal = true};
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=0 baixa=2026-03-10] instr=50:- "
     "rec=T tipo=7 data=2026-03-10 mov=2026-03-10 bruto=100 liq=100 acr=0/- desc=0/- log=-/1/2026-03-10/0"},
    {"ABankBorderoTakesTheWalletsTypeAndItsInstructionMayReturnTheTitle",
     [](Caso& c) {
         // For a bank's borderô the type comes from the wallet setting, 7. The title returns to
         // the wallet, ret=1, because the bank's instruction asks for it and its collection type 2
         // is the item's too.
         c.titulo.bordero = 77;
         c.bordero = {.existe = true, .banco = 237, .tipoBaixaCarteira = 7};
         c.instrucao = {.temInstrucaoBanco = true, .retornaTitCarteira = 1, .tipoCobranca1 = 2};
         c.item.tipoCobranca1 = 2;
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=1 baixa=2026-03-10] instr=50:- "
     "rec=T tipo=7 data=2026-03-10 mov=2026-03-10 bruto=100 liq=100 acr=0/- desc=0/- log=-/1/2026-03-10/0"},
    {"AnInstructionForOtherCollectionTypesLeavesTheTitleInTheBordero",
     [](Caso& c) {
         // The instruction asks for the return but names collection type 3, which the item does
         // not have, so the mark is 0.
         c.titulo.bordero = 77;
         c.bordero = {.existe = true, .banco = 237, .tipoBaixaCarteira = 7};
         c.instrucao = {.temInstrucaoBanco = true, .retornaTitCarteira = 1, .tipoCobranca2 = 3};
         c.item.executaMovBancario = 0;
     },
     "aplicado título[nn=000123 corr=- cart=9 id=- ret=0 baixa=-] instr=50:- log=-/0/2026-03-10/0"},
    {"ABankBorderoWithoutTheWalletsTypeIsRefused",
     [](Caso& c) {
         // Without the wallet's type there is nothing to fall back on: the item's own type 1 is
         // not used. The text names wallet 109, the title's, and not the bank's 9.
         c.titulo.bordero = 77;
         c.bordero = {.existe = true, .banco = 237, .nomeBanco = QStringLiteral("Banco Sete")};
     },
     "recusado: Da empresa 1  está vinculado a um Borderô negociado com o Banco 237 - Banco Sete, Carteira 109,  e não "
     "foi encontrado Tipo de Baixa configurada nos Parametros de Cobrança para a conta do Título! Por favor, verifique!"},
    {"ABorderoOfNeitherFactoringNorBankIsRefused",
     [](Caso& c) {
         // The borderô exists but gives no place to take a write-off type from, so the item is
         // refused and not received with its own type.
         c.titulo.bordero = 79;
         c.bordero = {.existe = true};
     },
     "recusado: Da empresa 1 está vinculado ao Borderô 79, que não tem Factoring nem Banco! Por favor, verifique!"},
};

class DecisaoItemRetorno : public ::testing::TestWithParam<Linha> {};

TEST_P(DecisaoItemRetorno, DecidesAsTheRuleSays)
{
    Caso c;
    // Calling an empty std::function throws, and the first row has none.
    if (GetParam().ajusta) GetParam().ajusta(c);
    const DecisaoItem d = DecideItemRetorno(c.item, c.titulo, c.instrucao, c.bordero, c.regras);
    EXPECT_EQ(resumo(d), QString::fromUtf8(GetParam().esperado));
    // The writes carry the user: instructions its id, receipts its name; and the observation is cut.
    if (d.instrucao) {
        // The two users differ on purpose: an instruction keeps the code, a receipt the trimmed
        // name.
        EXPECT_EQ(d.instrucao->usuario, "16384");
        EXPECT_LE(d.instrucao->observacao.toString().size(), 1024);
    }
    if (d.recebimento) {
        EXPECT_EQ(d.recebimento->usuario, "ANA");
    }
    // The stamp of user and time is expected only when the mark really changes, and from unset to
    // 0 counts as a change. A title whose mark stays as it was must not be required to carry a new
    // stamp.
    if (d.titulo && d.titulo->retornadoCarteira.isValid() && !(c.titulo.estado.retornadoCarteira == d.titulo->retornadoCarteira)) {
        EXPECT_EQ(d.titulo->usuarioRetornoCarteira.toString(), "ANA");
        EXPECT_EQ(d.titulo->dataRetornoCarteira.toDateTime(), c.regras.agora);
    }
}

INSTANTIATE_TEST_SUITE_P(Regras, DecisaoItemRetorno, ::testing::ValuesIn(kLinhas),
                         [](const ::testing::TestParamInfo<Linha>& i) { return std::string(i.param.nome); });

// Two items of one title in a run: the second sees what the first wrote, but a title written off
// by the run still receives (only titles written off before the run are spared).
TEST(DecisaoItemRetorno, TheNextItemOfATitleSeesWhatTheFirstWrote)
{
    Caso c;
    c.regras.tipoDesconto = QStringLiteral("P");
    c.item.valorPago = reais(60);
    c.item.valorDesconto = reais(40);
    const DecisaoItem primeira = DecideItemRetorno(c.item, c.titulo, c.instrucao, c.bordero, c.regras);
    // DecideItemRetorno changes nothing by itself. The caller has to carry each decision into the
    // title before deciding the next item; without this step the second payment would be judged as
    // if the 60 had never come.
    AplicaNoTitulo(c.titulo, primeira);
    EXPECT_EQ(c.titulo.recebido, Currency::fromDouble(60));
    EXPECT_EQ(c.titulo.estado.numeroTituloBanco.toString(), "000123");
    c.item.valorPago = reais(40);
    c.item.valorDesconto = reais(0);
    c.item.valorBruto = reais(40);
    // A different bank number on the second item shows that the one recorded by the first is
    // respected: the result still says 000123.
    c.item.nossoNumero = QStringLiteral("999");
    c.item.dataMovimento = dia(20, 3, 2026);
    // The earlier 60 and this 40 make 100, so the title is written off on the second item's date,
    // 20 March. Paid equals gross and there is no discount, so the item does not count as partial
    // although kind P is in force.
    const DecisaoItem segunda = DecideItemRetorno(c.item, c.titulo, c.instrucao, c.bordero, c.regras);
    EXPECT_EQ(resumo(segunda), "aplicado título[nn=000123 corr=- cart=9 id=- ret=- baixa=2026-03-20] instr=50:- "
                               "rec=T tipo=1 data=2026-03-20 mov=2026-03-20 bruto=40 liq=40 acr=0/- desc=0/- "
                               "log=-/1/2026-03-20/0");
    AplicaNoTitulo(c.titulo, segunda);
    const DecisaoItem terceira = DecideItemRetorno(c.item, c.titulo, c.instrucao, c.bordero, c.regras);
    // baixadoNoInicio is still false, so a third payment is received even though the title now has
    // a write-off date. It brings no further title write.
    EXPECT_TRUE(terceira.recebimento.has_value());
    EXPECT_FALSE(terceira.titulo.has_value()); // written off already: its bank data stay
}

TEST(DecisaoItemRetorno, TheLogItemsDateAndDiscount)
{
    const struct {
        const char* dataBaixa;
        const char* tipoDesconto;
        Valor desconto;
        const char* esperado;
    } casos[] = {
        {"", "", reais(10), "2026-03-10:10"},
        {"M", "I", reais(10), "2026-03-10:10"},
        {" C", "", reais(10), "2026-03-12:10"},
        {"C", "P", reais(10), "2026-03-12:0"},
        {"", "", reais(-5), "2026-03-10:0"},
        {"", "", std::nullopt, "2026-03-10:0"},
    };
    for (const auto& c : casos) {
        // The credit date comes first and the movement date second. C picks the first, blanks
        // around it ignored; M and an empty text pick the second. The discount is logged as given,
        // except that kind P, a negative value and a missing one all become 0.
        const LogItemRetorno l = DecideLogItem(dia(12, 3, 2026), dia(10, 3, 2026), c.desconto, QString::fromLatin1(c.dataBaixa),
                                               QString::fromLatin1(c.tipoDesconto), {}, {}, {});
        EXPECT_EQ(l.dataLiquidacao.date().toString(Qt::ISODate) + u':' + l.desconto.toString(), c.esperado)
            << c.dataBaixa << "/" << c.tipoDesconto;
    }
}

// The steps before a run, in the order the user meets them.
TEST(PassoProcessamento, AsksInOrderAndRunsOnlyWithEveryAnswer)
{
    using Tipo = PassoProcessamento::Tipo;
    const SituacaoRetorno pronto{.tipoRemessa = QStringLiteral("TM"), .temItens = true, .temItemAtivo = true};
    const RespostasProcessamento nenhuma;
    const RespostasProcessamento processar{.processar = true};
    const RespostasProcessamento todas{.processar = true, .continuarComBaixados = true};
    // Starts from a return that is ready to run and changes one or more points, so that a row of
    // the table names only what stands in the way.
    const auto com = [&](std::function<void(SituacaoRetorno&)> muda) {
        SituacaoRetorno s = pronto;
        muda(s);
        return s;
    };
    // Several rows put two obstacles together to pin down the order: a processed return is stopped
    // even with every answer given, and a return without items still asks for the confirmation
    // first. After that come the remittance type, the items, the active items and last the settled
    // titles, whose question has its own answer.
    const struct {
        const char* nome;
        SituacaoRetorno situacao;
        RespostasProcessamento respostas;
        Tipo tipo;
        const char* texto; // its start
    } casos[] = {
        {"processed, before any question", com([](auto& s) { s.processadoOuIgnorado = true; }), todas, Tipo::Advertencia,
         "ATENÇÃO: Não é possível processar um retorno já processado ou ignorado!"},
        {"first the confirmation", pronto, nenhuma, Tipo::Pergunta, "Deseja realmente processar os títulos importados?"},
        {"the confirmation before the items", com([](auto& s) { s.temItens = false; }), nenhuma, Tipo::Pergunta,
         "Deseja realmente"},
        {"an account of another remittance type ends without a word", com([](auto& s) { s.tipoRemessa = QStringLiteral("XX"); }),
         todas, Tipo::Encerra, ""},
        // The web API's return runs every item: no check of active items nor of settled titles.
        {"a web-service account runs every item", com([](auto& s) {
             s.tipoRemessa = QStringLiteral("PM");
             s.temItemAtivo = false;
             s.temTituloBaixado = true;
         }),
         processar, Tipo::Processa, ""},
        {"a web-service return without items", com([](auto& s) {
             s.tipoRemessa = QStringLiteral("PA");
             s.temItens = false;
         }),
         processar, Tipo::Advertencia, "Não existe nenhum título importado para processar o retorno."},
        {"no items", com([](auto& s) { s.temItens = false; }), processar, Tipo::Advertencia,
         "Não existe nenhum título importado para processar o retorno."},
        {"no active item shown", com([](auto& s) { s.temItemAtivo = false; }), processar, Tipo::Advertencia,
         "Não existe item Ativo para ser processado."},
        {"settled titles shown", com([](auto& s) { s.temTituloBaixado = true; }), processar, Tipo::Pergunta,
         "O arquivo de retorno contém títulos já liquidados"},
        {"settled titles accepted", com([](auto& s) { s.temTituloBaixado = true; }), todas, Tipo::Processa, ""},
        {"nothing settled needs no second answer", pronto, processar, Tipo::Processa, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const PassoProcessamento p = ProximoPassoProcessamento(c.situacao, c.respostas);
        EXPECT_EQ(p.tipo, c.tipo);
        const QString esperado = QString::fromUtf8(c.texto);
        // Compares only the beginning of the text. An empty expectation takes the whole text
        // instead, so it demands that there is no text; comparing zero characters would accept
        // anything.
        EXPECT_EQ(p.texto.left(esperado.isEmpty() ? p.texto.size() : esperado.size()), esperado);
        if (p.tipo == Tipo::Pergunta) {
            // Answering the question asked moves on: the same question never comes twice.
            RespostasProcessamento r = c.respostas;
            // The user's loop is to ask, note the yes and call again, so a question that came back
            // after its yes would never end.
            r.sim(p.pergunta);
            EXPECT_NE(ProximoPassoProcessamento(c.situacao, r).texto, p.texto);
        }
    }
}

} // namespace
