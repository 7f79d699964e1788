#pragma once

#include "receivables/RegrasGravacaoTitulo.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace tulva::receivables {

// A title number parted into prefix, instalment and suffix (program 6085). "/", "-", the
// company's SEPARADOR_SUFIXO_PARCELA and, when given, a third separator part it: the prefix is
// the text before the first separator, the instalment the text up to the second (or to the
// end), trimmed ("1" when empty), the suffix what follows the second. A number without a
// separator has no prefix and is read whole as its instalment. contador is the next instalment:
// the instalment + 1, or 1 when the instalment is no whole number (the prefix stays).
struct OpcoesDivisaoNumero {
    QString terceiroSeparador;   // one more separator of the caller's
    bool somenteDigitos = false; // the instalment keeps only its digits
};
struct NumeroDividido {
    QString prefixo;
    QString parcela;
    QString sufixo;
    int contador = 1;
};
NumeroDividido DivideNumeroTitulo(const QString& numero, const QString& separadorEmpresa,
                                  const OpcoesDivisaoNumero& opcoes = {});

// "Parcelas" as typed: a whole number above 0. Empty or 0: "Digite a quantidade de parcelas !";
// a text that is no whole number: the conversion error's text.
std::optional<Recusa> ChecaQuantidadeParcelas(const QString& texto, int& quantidade);

// The instalments of a stored title: quantidade copies of its row, each with a key of
// TULVA_FIN.SQ_TITULO_RECEBER, the next instalment number (frame::FormataNumeroTituloReceber of
// the prefix and the counter) and its due date: with fixo the source's first due date for every
// one, else that date plus passoDias for each step. The value is repeated, not divided. Each
// instalment is one unit (platform::Transaction: a savepoint inside the caller's transaction)
// holding its row and its key under key 33 of TULVA.CLAUSULA_IN.
// A number that already exists for the company, species, emission date and customer stops the
// run with the warning in recusa; a failed insert stops it with the error's text in falha. Either
// way the instalments made before stay. ultima is the last instalment made (0 when none, and 0
// after a failed insert, as the list then reopens on the source title).
struct PedidoParcelas {
    QVariant chaveOrigem;
    int quantidade = 0;
    bool fixo = false;
    int passoDias = 30;
};
struct ResultadoParcelas {
    double ultima = 0;
    QVariantList chaves;
    QStringList numeros;
    std::optional<Recusa> recusa;
    QString falha;
};
ResultadoParcelas GeraParcelas(platform::Connection& banco, const PedidoParcelas& pedido);

} // namespace tulva::receivables
