#pragma once

// The settlement rule of a receivable title, once for every road that writes or removes its
// receipts: what the title has received, whether and when it is written off, and the hold of a
// bank movement whose discount or addition the company does not accept. No database and no
// window: the roads read the facts, ask these functions and write what they decide
// (GravaLiquidacao.h writes a set of titles at once). No trigger or stored function decides a
// write-off.

#include "platform/Currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::settlement {

// An amount of the database: nullopt stands for Null.
using Valor = std::optional<platform::Currency>;

// The kinds of receipt a title has.
enum class TipoRecebimento {
    Titulo,     // RECEBIMENTO_TITULO: by bank movement
    Fatura,     // RECEBIMENTO_FATURA: direct, or through the borderô
    Cheque,     // RECEBIMENTO_TITULO_CHEQUE: by pre-dated cheque
    Conversao,  // the title an origin item of a conversion (ITEM_CONVERSAO_RECEBER): it settles what is open
    Abatimento, // an abatement granted through the bank, linked to its receipt: counted as received
};

// One receipt: its gross, its date, and the settlement type and user the write-off takes when
// this receipt is the one that settles the title. An abatement carries its receipt's date, type
// and user. A conversion's amount is not read: it covers whatever the title still had open.
struct Recebimento {
    TipoRecebimento tipo = TipoRecebimento::Titulo;
    platform::Currency valor;
    QDateTime data;
    QVariant tipoBaixa;
    QString usuario;
};

// The title as the rule sees it: its value and abatement, and its receipts in the order they
// were made (after a removal, the receipts that remain).
struct TituloLiquidacao {
    Valor valor, abatimento;
    QList<Recebimento> recebimentos;
};

// What the title's columns become: VALOR_RECEBIDO always; DATA_BAIXA, CODIGO_TIPO_BAIXA and
// USUARIO_BAIXA those of the receipt that settled it, or all empty when the title is open.
struct Liquidacao {
    bool baixado = false;
    platform::Currency valorRecebido;
    QDateTime dataBaixa;
    QVariant codigoTipoBaixa;
    QString usuarioBaixa;
    bool operator==(const Liquidacao& outra) const;
};

// A title is written off, on the date of the receipt that does it, when what it received reaches
// its value less its abatement; a title of no value (Null) is never written off, and a title with
// no receipt stays open. A removed receipt is simply absent: the title reopens, or keeps the
// write-off its remaining receipts give.
Liquidacao DecideLiquidacao(const TituloLiquidacao& titulo);

// The write-off amount the title still needs: its value less its abatement and what it received,
// never below 0 (0 for a title of no value).
platform::Currency FaltaLiquidar(const Valor& valor, const Valor& abatimento, platform::Currency recebido);

// A bank movement of a return, as the hold looks at it.
struct MovimentoRetorno {
    bool executaMovBancario = false; // the occurrence settles the title
    platform::Currency valorTitulo, valorPago, valorAcrescimo;
    bool vencido = false;
};

// Held: a discount or an addition the company does not accept is left to the user, and the
// movement writes no receipt, instruction or abatement. TIPO_DESCONTO_COBRANCA "N" refuses a
// payment below the title's value; TIPO_ACRESCIMO_COBRANCA "N" refuses an addition before the
// due date and "T" any addition. The settings are compared without regard to case.
bool RetemMovimento(const MovimentoRetorno& movimento, const QString& tipoDesconto, const QString& tipoAcrescimo);

} // namespace tulva::settlement
