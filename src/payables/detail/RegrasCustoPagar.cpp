// The cost split's rules over data: the permission of an action, the total check, the remainder.
#include "payables/detail/RegrasCustoPagar.h"
#include "payables/titles/RecusaPagar.h"

#include "platform/Numbers.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace tulva::payables::detail {

std::optional<frame::Recusa> PermissaoDistribuicao(AcaoCusto acao, const FatosPermissao& f)
{
    static const char* const palavras[] = {"adicionar", "alterar", "excluir"};
    const QString palavra = QString::fromLatin1(palavras[int(acao)]);
    if (f.permiteDistribuicao == 0)
        return Refusa(u"Usuário não possui permissão para "_s + palavra + u" a Distribuição Financeira !"_s, QMessageBox::Information);
    if (f.aprovacaoPagamento != 1 || (f.situacaoAprovacao != u"A"_s && f.situacaoAprovacao != u"V"_s)
        || f.origem == u"P"_s)
        return std::nullopt;
    if (!f.alterarDistribuicao.isNull() && f.alterarDistribuicao.toInt() == 0)
        return Refusa(u"Usuário não possui permissão para "_s + palavra
                                      + u" a Distribuição Financeira de Títulos Aprovados ou Vistados !"_s, QMessageBox::Information);
    return std::nullopt;
}

std::optional<frame::Recusa> ConfereRateio(double valorTitulo, double somaRateio)
{
    const QString mascara = u"##,###,###,##0.00"_s;
    const QString valor = platform::formatFloat(mascara, valorTitulo), soma = platform::formatFloat(mascara, somaRateio);
    if (valor == soma) return std::nullopt;
    return Refusa(u"O total do rateio custo ( "_s + soma + u" ) não confere com o \r\nvalor do título ( "_s
                                  + valor + u" ) !"_s, QMessageBox::Critical);
}

std::optional<QString> AvisoRestante(const std::optional<double>& aDistribuir, double valorTitulo)
{
    if (aDistribuir && *aDistribuir <= 0) return std::nullopt;
    const double resto = aDistribuir ? *aDistribuir : valorTitulo;
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return u"Atenção! Faltam "_s + local.toString(resto, 'g', QLocale::FloatingPointShortest)
           + u" a serem distribuídos na apuração dos custos!!!"_s;
}

} // namespace tulva::payables::detail
