#pragma once

// The rules of return processing as plain functions: what one item of a return does to its
// title, and which question or warning comes before a run. No database and no window: the run
// (ProcessaRetorno) reads the facts, asks these functions and writes what they decide; the
// detail form asks the questions and shows the messages.

#include "platform/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::cob::retorno {

// An amount of the database: nullopt stands for Null.
using Valor = std::optional<platform::Currency>;

// ---------------------------------------------------------------------------------------------
// Before a run

// What the checks before a run look at.
struct SituacaoRetorno {
    bool processadoOuIgnorado = false;
    QString tipoRemessa;            // of the return's account: "TM" a file return, "PM" and "PA" the boleto web API's
    bool temItens = false;
    bool temItemAtivo = false;      // among the lines the user sees
    bool temTituloBaixado = false;  // an active item of those lines whose title is written off
};

enum class PerguntaProcessamento { Processar, ContinuarComBaixados };

// The user's answers so far.
struct RespostasProcessamento {
    bool processar = false;            // "Deseja realmente processar os títulos importados?"
    bool continuarComBaixados = false; // "O arquivo de retorno contém títulos já liquidados ..."
    void sim(PerguntaProcessamento pergunta);
};

// The next step before a run: a warning that ends it, a question, an end without a word (an
// account of no known remittance type), or the run itself.
struct PassoProcessamento {
    enum class Tipo { Advertencia, Pergunta, Encerra, Processa };
    Tipo tipo = Tipo::Processa;
    QString texto;
    PerguntaProcessamento pergunta = PerguntaProcessamento::Processar;
};

// In order: a processed or ignored return is refused; the user confirms the run; only file
// returns and those of the boleto web API go on; the return must have items; for a file return,
// an active one among the lines shown, and settled titles among those lines need the user's word
// (the web API's return runs every item it has).
PassoProcessamento ProximoPassoProcessamento(const SituacaoRetorno& situacao, const RespostasProcessamento& respostas);

// ---------------------------------------------------------------------------------------------
// One item

// The company's settings and the run's own values, the same for every item.
struct RegrasRetorno {
    double empresa = 0;            // the return's company and bank: titles outside them are refused
    double banco = 0;
    QString tipoDesconto;          // TIPO_DESCONTO_COBRANCA: "N" none, "P" partial, "I" abatement, else granted
    QString tipoAcrescimo;         // TIPO_ACRESCIMO_COBRANCA: "N" only once overdue, "T" never, else accepted
    QVariant instrucaoAbatimento;  // INSTRUCAO_ABATIMENTO_COBRANCA
    QDate hoje;                    // the server's date: a receipt without a date of its own takes it
    QDateTime agora;               // the server's time, for a title back in the collection wallet
    QString usuario;               // the database user: receipts and titles back in the wallet carry the name,
    QString codigoUsuario;         // instructions its id
};

// One item of the return (ARQUIVO_RETORNO) as processing reads it, with its account's setting.
struct ItemProcessamento {
    bool ignorado = false;         // EXCLUIDO not 0
    double titulo = 0;             // 0: the import found none
    QString obsImportacao;
    int executaMovBancario = 0;    // 1: the occurrence settles the title
    int executaRetInstrucao = 0;   // 1: the occurrence is recorded as an instruction
    int instrucao = 0;             // the occurrence as the system's instruction (BuscaInstrucaoBanco)
    // The title already holds that instruction (a return of the boleto web API): the run dates it
    // again instead, and the item writes neither it nor an abatement.
    bool instrucaoExistente = false;
    QVariant complemento;
    QVariant motivoRejeicao;
    int atualizaNossoNumero = 0;
    QVariant nossoNumero;
    QVariant nossoNumeroCorrespondente;
    QVariant carteiraBanco;
    QVariant carteiraTitulo;
    QVariant identificadorTituloBanco; // as text
    double tipoCobranca1 = 0;
    double tipoCobranca2 = 0;
    int vencido = 0;
    Valor valorTitulo, valorPago, valorBruto, valorDesconto, valorAcrescimo;
    QVariant codigoTipoBaixa, codigoEmpresa, contaCorrente, contaOriginal, codigoHistorico, especieMovimento,
        numeroTitulo, contaDesconto1, contaAcrescimo1;
    QDateTime dataCredito, dataOperacao, dataMovimento; // null: none
    QString retornoDataBaixaTitulo; // the item's account: "C" settles on the credit date, else the movement date
};

// The columns of the title (TITULO_RECEBER) that processing writes, as they stand.
struct EstadoTitulo {
    QVariant numeroTituloBanco;
    QVariant nossoNumeroCorrespondente;
    QVariant carteiraRetornoBanco;
    QVariant identificadorTituloBanco;
    QVariant retornadoCarteira;     // RETORNADO_CARTEIRA_COBRANCA, with its user and time
    QVariant usuarioRetornoCarteira;
    QVariant dataRetornoCarteira;
    QDateTime dataBaixa;            // null: open
    bool operator==(const EstadoTitulo& outro) const;
};

// The item's title as the run knows it: as the run found it, kept current as its items apply.
struct TituloProcessamento {
    bool existe = false;
    std::optional<double> empresa, banco, bancoCorrespondente;
    bool baixadoNoInicio = false;   // written off when the run began: no receipt and no title update
    EstadoTitulo estado;
    Valor valor, abatimento;
    platform::Currency recebido;    // gross of its receipts and abatements through the bank so far
    double bordero = 0;             // 0: in no borderô
};

// The system's instruction the item reports.
struct InstrucaoProcessamento {
    QString tipoComplemento;        // TIPO_COMPLEMENTO: "D" a date, "N" a number
    // Its first INSTRUCAO_BANCO row (whatever the bank): whether it takes a borderô's title back
    // to the collection wallet, for titles of these collection types.
    bool temInstrucaoBanco = false;
    int retornaTitCarteira = 0;
    QVariant tipoCobranca1, tipoCobranca2;
};

// The borderô of the item's title, when it is in one.
struct BorderoProcessamento {
    bool existe = false;
    QVariant factoring, razaoSocial, banco, nomeBanco;
    double tipoBaixaCarteira = 0;   // the account's write-off type for the title's wallet (bank borderô)
    bool tipoBaixaCarteiraNormal = false;
    double tipoBaixaFactoring = 0;  // the company's write-off type for the factoring
    bool tipoBaixaFactoringNormal = false;
};

// An instruction the item writes (INSTRUCAO_TITULO).
struct InstrucaoGravada {
    QVariant codigo;
    QString complemento;
    QVariant observacao;
    QString usuario;
};

// The receipt of a settling item: through the borderô (RECEBIMENTO_FATURA), or the title's
// receipt with its bank movement.
struct RecebimentoGravado {
    bool fatura = false;
    QVariant tipoBaixa;
    QDateTime data;                 // of the receipt
    QDateTime dataMovimento;        // of the bank movement
    Valor bruto, liquido, acrescimo, desconto;
    QVariant contaAcrescimo, contaDesconto;
    QVariant historico, contaCorrente, documento, especieMovimento, empresa;
    QString usuario;
};

// What processing adds to the item's LOG_RETORNO_ITEM row (the rest is the item's).
struct LogItemRetorno {
    QDateTime dataLiquidacao;
    platform::Currency desconto;
    QVariant motivo;
    QVariant liquidado;
    QVariant carteiraBanco;
};

struct DecisaoItem {
    enum class Resultado {
        Ignorado,            // a line the user ignored: only its log row, when it has a title
        Recusado,            // fails with `erro`; the run goes on to find the other failures
        ComplementoInvalido, // the instruction's complement does not suit its kind: the run stops
        Aplicado,
    };
    Resultado resultado = Resultado::Aplicado;
    QString erro;
    bool retido = false;     // a discount or an addition the company does not accept: not settled
    std::optional<EstadoTitulo> titulo;             // the title's new values, when they change
    std::optional<InstrucaoGravada> instrucao;
    std::optional<RecebimentoGravado> recebimento;
    std::optional<InstrucaoGravada> abatimento;     // linked to the receipt
    platform::Currency recebido;                    // what the receipt and the abatement add to the title's
    std::optional<platform::Currency> valorRecebido; // the title's VALOR_RECEBIDO once the receipt is written
    std::optional<LogItemRetorno> log;
};

// What one item does, from the item, its title, its instruction, its borderô and the settings.
// The hold and the write-off are the settlement rule's (src/settlement/Liquidacao.h): a title is
// written off when its receipts and abatements reach its value less its abatement.
DecisaoItem DecideItemRetorno(const ItemProcessamento& item, const TituloProcessamento& titulo,
                              const InstrucaoProcessamento& instrucao, const BorderoProcessamento& bordero,
                              const RegrasRetorno& regras);

// The title as the run's next item sees it, once this item's decision is written.
void AplicaNoTitulo(TituloProcessamento& titulo, const DecisaoItem& decisao);

// The processing columns of a log row: the liquidation date is the credit date when the item's
// account settles on it ("C"), else the movement date; the discount is 0 when the company's
// discounts make partial liquidations ("P"), never below 0.
LogItemRetorno DecideLogItem(const QDateTime& dataCredito, const QDateTime& dataMovimento, const Valor& desconto,
                             const QString& retornoDataBaixaTitulo, const QString& tipoDesconto,
                             const QVariant& motivo, const QVariant& liquidado, const QVariant& carteiraBanco);

// Whether a complement suits its instruction's kind: "D" a date (dd/MM/yyyy), "N" a number;
// an empty complement counts as "-".
bool ComplementoValido(const QString& tipoComplemento, const QVariant& complemento);

// 1 when the instruction takes a borderô's title back to the collection wallet: its bank row
// says so and names no other collection types than the item's.
int RetornaTitCartCobranca(const InstrucaoProcessamento& instrucao, double tipoCobranca1, double tipoCobranca2);

// The error row of a failed item: the import's remark, the title key and the failure.
QString MensagemErroItem(const QString& obsImportacao, double titulo, const QString& erro);

} // namespace tulva::cob::retorno
