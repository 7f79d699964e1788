// The credit-limit request's rules as data to data.
#include "orders/RegrasSolicitacaoCredito.h"

namespace tulva::orders {

using namespace Qt::StringLiterals;

namespace {

// Folds an invalid or Null value into 0, so a missing row and a stored 0 lead to the same decision
// in the permission rules below.
int inteiro(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toInt() : 0; }

} // namespace

std::optional<DocumentoPessoa> DocumentoTipoPessoa(const QString& tipoPessoa)
{
    if (tipoPessoa == u"F") return DocumentoPessoa{u"CPF "_s, u"Nome "_s, u"999.999.999-99;0;_"_s};
    if (tipoPessoa == u"J") return DocumentoPessoa{u"CNPJ "_s, u"Razão Social "_s, u"99.999.999/9999-99;0;_"_s};
    return std::nullopt;
}

QString AplicaMascara(const QString& mascara, const QString& texto)
{
    // Only the part before the first semicolon is the visible shape; the rest holds the mask's
    // options.
    const QString forma = mascara.section(u';', 0, 0);
    QString digitos;
    for (QChar c : texto)
        if (c.isDigit()) digitos += c;
    // Equal counts also guarantee that the loop below has one digit for each 9 and never reads
    // past the end. With the CPF mask "12345678901" becomes "123.456.789-01", an already masked
    // text comes out the same, and ten digits return untouched.
    if (digitos.size() != forma.count(u'9')) return texto;
    QString saida;
    qsizetype i = 0;
    for (QChar c : forma) saida += c == u'9' ? digitos.at(i++) : c;
    return saida;
}

std::optional<QString> RecusaPermissaoSolicitacao(const QVariant& ativarControle, const QVariant& solicitarCredito)
{
    // Only 0 refuses here, whereas the button below asks for exactly 1.
    if (inteiro(ativarControle) == 0)
        return u"Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise de Crédito\" "
               u"estiver marcado. Por favor, verifique!"_s;
    if (inteiro(solicitarCredito) == 0)
        return u"Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em Parâmetros de "
               u"Vendas, abas Crédito e Cobrança, Análise de Crédito."_s;
    return std::nullopt;
}

BotaoSolicitaCredito EstadoBotaoSolicitaCredito(const QVariant& ativarControle, const QVariant& solicitarCredito)
{
    BotaoSolicitaCredito b;
    b.visivel = inteiro(ativarControle) == 1;
    b.habilitado = inteiro(solicitarCredito) == 1;
    // The hint follows the user's permission alone, whether or not the button is shown.
    b.dica = b.habilitado ? u"Criar Solicitação de Crédito"_s : u"Você não possui permissão para Solicitar Crédito!"_s;
    return b;
}

} // namespace tulva::orders
