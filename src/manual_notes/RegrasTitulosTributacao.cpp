// The rules of a manual note's titles and tax lines, as data to data.
#include "manual_notes/RegrasTitulosTributacao.h"

#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

std::optional<QString> AvisoTotalTitulo(double somaTitulos, double totalNota)
{
    const QString mascara = u"##,###,###,##0.00"_s;
    const QString soma = platform::formatFloat(mascara, somaTitulos);
    const QString total = platform::formatFloat(mascara, totalNota);
    if (soma == total) return std::nullopt;
    return u"AVISO: O valor total das duplicatas ( "_s + soma + u" ) não confere com o total da nota ( "_s + total + u" ) !"_s;
}

QString DescricaoTipoTributacao(int codigo)
{
    switch (codigo) {
    case 1: return u"Tributado"_s;
    case 2: return u"Isentas"_s;
    case 3: return u"Outras"_s;
    case 5: return u"Substituicao"_s;
    default: return QString();
    }
}

bool LinhaTributacaoAlteravel(const QString& origem, int utilizaNfe) { return origem != u"A" || utilizaNfe != 1; }

GeracaoTributacao DecideGeracaoTributacao(int utilizaNfe, bool temLinhas, bool reprocessa)
{
    if (utilizaNfe == 1 || temLinhas) return GeracaoTributacao::Gera;
    return reprocessa ? GeracaoTributacao::Pergunta : GeracaoTributacao::Nada;
}

std::optional<QString> RecusaLinhaTributacao(const LinhaTributacao& l)
{
    if (!l.naturezaEncontrada) return u"Natureza de Operação inexistente !"_s;
    if (l.ufEmpresa == l.ufNota && l.tipoNatureza != u"DE")
        return u"Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"_s;
    if (l.ufNota == u"EX" && l.tipoNatureza != u"EI")
        return u"Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"_s;
    if (l.ufEmpresa != l.ufNota && l.tipoNatureza != u"FE" && l.ufNota != u"EX")
        return u"Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"_s;
    if (!l.tipoImpostoDoPais) return u"Tipo imposto inválido !"_s;
    switch (l.codigoTipoImposto) {
    case 1: case 2: case 3: case 4: case 11:
        return u"Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"_s;
    default:
        return std::nullopt;
    }
}

} // namespace tulva::manual_notes
