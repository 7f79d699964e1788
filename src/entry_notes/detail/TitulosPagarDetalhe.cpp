// The payables group's rules: its three commands on every move in the list and by the category,
// the withheld taxes' warning and the payment protocol's number formats.
#include "entry_notes/detail/TitulosPagarDetalhe.h"

#include <cmath>

namespace tulva::entry_notes::detail {

using namespace Qt::StringLiterals;

BotoesTitulosPagar BotoesAposRolagem(const EstadoTitulosPagar& e)
{
    BotoesTitulosPagar b;
    if (e.situacao == u"F"_s) return b;
    if (!e.possuiTitulo) {
        b.modificar = false;
        b.excluir = false;
        return b;
    }
    const bool livre = e.creditoIcmsAtivoPermanente == 0 && e.distribuicaoCompleta;
    b.modificar = livre;
    b.excluir = e.tituloImpostoRetido ? false : livre;
    return b;
}

BotoesTitulosPagar BotoesPorCategoria(const EstadoTitulosPagar& e)
{
    BotoesTitulosPagar b;
    if (e.obrigatorioTituloPagar == 2) {
        b.incluir = b.modificar = b.excluir = false;
        return b;
    }
    if (e.contratoDespesa != 1) return b;
    b.incluir = false;
    b.excluir = false;
    b.modificar = e.possuiTitulo && e.creditoIcmsAtivoPermanente == 0 && e.distribuicaoCompleta;
    return b;
}

QString TextoImpostosRetidosSemConfiguracao(const QList<ImpostoRetidoSemConfiguracao>& tipos)
{
    QString texto = u"Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\nTipo Imposto: "_s;
    for (const ImpostoRetidoSemConfiguracao& t : tipos) texto += u"\n"_s + t.codigo.toString() + u"-"_s + t.descricao;
    return texto;
}

MascarasProtocolo MascarasProtocoloPorPais(const std::optional<int>& codigoPais)
{
    if (!codigoPais) return {};
    if (*codigoPais == 5860) return {u"000-###-#######;0;_"_s, u"000-###-#######-#;0;"_s};
    return {QString(), u"#;0;"_s};
}

namespace {

// One section of a display format applied to a whole number's digits: the placeholders filled
// from the right; from the leftmost '0' on every placeholder shows a digit; digits beyond the
// placeholders go before the first one.
QString AplicaSecao(const QString& secao, QString digitos)
{
    // The placeholders from the leftmost '0' to the end always show a digit.
    qsizetype minimo = 0;
    bool obrigatorio = false;
    for (const QChar c : secao) {
        if (c == u'0') obrigatorio = true;
        if (obrigatorio && (c == u'0' || c == u'#')) ++minimo;
    }
    if (digitos == u"0"_s) digitos.clear();
    if (digitos.size() < minimo) digitos = QString(minimo - digitos.size(), u'0') + digitos;
    QString saida;
    qsizetype resto = digitos.size();
    for (qsizetype i = secao.size() - 1; i >= 0; --i) {
        const QChar c = secao.at(i);
        if (c == u'0' || c == u'#') {
            if (resto > 0) saida.prepend(digitos.at(--resto));
        } else if (resto > 0) {
            saida.prepend(c);
        }
    }
    if (resto > 0) saida.prepend(digitos.left(resto));
    return saida;
}

} // namespace

QString FormataNumeroProtocolo(const QVariant& numero, const QString& formato)
{
    if (!numero.isValid() || numero.isNull()) return {};
    if (formato.isEmpty()) return numero.toString();
    bool ok = false;
    const double valor = numero.toDouble(&ok);
    if (!ok) return numero.toString();
    const QStringList secoes = formato.split(u';');
    const qint64 inteiro = static_cast<qint64>(std::llround(valor));
    QString secao = secoes.value(0);
    bool sinal = inteiro < 0;
    if (inteiro < 0 && !secoes.value(1).isEmpty()) {
        secao = secoes.value(1);
        sinal = false; // a format of its own for negatives writes no sign
    } else if (inteiro == 0 && secoes.size() > 2 && !secoes.value(2).isEmpty()) {
        return secoes.value(2);
    }
    const QString texto = AplicaSecao(secao, QString::number(std::llabs(inteiro)));
    return sinal ? u"-"_s + texto : texto;
}

} // namespace tulva::entry_notes::detail
