// The rules of a manual note's titles and tax lines, as data to data.
#include "manual_notes/RegrasTitulosTributacao.h"

#include "platform/Numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

std::optional<QString> AvisoTotalTitulo(double somaTitulos, double totalNota)
{
    const QString mascara = u"##,###,###,##0.00"_s;
    const QString soma = platform::formatFloat(mascara, somaTitulos);
    const QString total = platform::formatFloat(mascara, totalNota);
    // The formatted texts are compared, not the doubles, so the warning cannot show two amounts
    // that look the same.
    if (soma == total) return std::nullopt;
    return u"AVISO: O valor total das duplicatas ( "_s + soma + u" ) não confere com o total da nota ( "_s + total + u" ) !"_s;
}

// Code 4 has no case of its own and shares the null string of unknown codes.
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

// Both conditions are needed to lock a line: origin "A" with utilizaNfe 0 stays alterable, and so
// does any other origin with utilizaNfe 1.
bool LinhaTributacaoAlteravel(const QString& origem, int utilizaNfe) { return origem != u"A" || utilizaNfe != 1; }

GeracaoTributacao DecideGeracaoTributacao(int utilizaNfe, bool temLinhas, bool reprocessa)
{
    // reprocessa counts only when neither condition here holds: (0, false, true) gives Pergunta,
    // while (1, false, false) gives Gera.
    if (utilizaNfe == 1 || temLinhas) return GeracaoTributacao::Gera;
    return reprocessa ? GeracaoTributacao::Pergunta : GeracaoTributacao::Nada;
}

std::optional<QString> RecusaNaturezaTributacao(const LinhaTributacao& l)
{
    // Tested first because tipoNatureza has no meaning for a nature that was not found.
    if (!l.naturezaEncontrada) return u"Natureza de Operação inexistente !"_s;
    if (l.ufEmpresa == l.ufNota && l.tipoNatureza != u"DE")
        return u"Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"_s;
    if (l.ufNota == u"EX" && l.tipoNatureza != u"EI")
        return u"Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"_s;
    // "EX" also differs from the company's state, so it is excluded here; otherwise a note to "EX"
    // with the right type "EI", accepted by the check above, would be refused as not "FE".
    if (l.ufEmpresa != l.ufNota && l.tipoNatureza != u"FE" && l.ufNota != u"EX")
        return u"Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"_s;
    return std::nullopt;
}

QString TipoNaturezaDoEstado(const QString& ufEmpresa, const QString& ufNota)
{
    if (ufEmpresa == ufNota) return u"DE"_s;
    return ufNota == u"EX" ? u"EI"_s : u"FE"_s;
}

bool TipoImpostoDigitavel(int codigoTipoImposto)
{
    switch (codigoTipoImposto) {
    case 1: case 2: case 3: case 4: case 11: return false;
    // Code 0 passes here as well; RecusaLinhaTributacao tests tipoImpostoDoPais before it asks
    // this.
    default: return true;
    }
}

std::optional<QString> RecusaLinhaTributacao(const LinhaTributacao& l)
{
    // The first refusal wins, so a line with both a wrong nature and a wrong tax type reports the
    // nature.
    if (auto recusa = RecusaNaturezaTributacao(l)) return recusa;
    if (!l.tipoImpostoDoPais) return u"Tipo imposto inválido !"_s;
    if (!TipoImpostoDigitavel(l.codigoTipoImposto))
        return u"Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"_s;
    return std::nullopt;
}

EstadoLinhaTributacao EstadoTributacao(int tratamento, int codigoTipoImposto)
{
    EstadoLinhaTributacao e;
    e.substituicaoHabilitada = codigoTipoImposto == 0 || codigoTipoImposto == 1;
    // The fall-back is settled before the switch so that caption and flags follow the treatment in
    // force. Treatment 5 with tax type 2 becomes 1: the caption is "Base Cálculo", rate and value
    // stay editable, and the corresponding rate is closed because type 2 needs treatment 2 or 3.
    e.tratamento = tratamento == kSubstituicao && !e.substituicaoHabilitada ? kTributado : tratamento;
    switch (e.tratamento) {
    case kIsentas:
    case kOutras:
        e.legendaBase = e.tratamento == kIsentas ? u"Valor Isentas"_s : u"Valor Outras"_s;
        e.aliquotaEditavel = e.valorEditavel = false;
        break;
    case kSubstituicao:
        e.legendaBase = u"Base Cálculo"_s;
        // Substitution closes the rate alone; valorEditavel keeps its default of true.
        e.aliquotaEditavel = false;
        break;
    // An unknown treatment also lands here: it keeps its number in e.tratamento but gets the
    // fields of "Tributado".
    default:
        e.legendaBase = u"Base Cálculo"_s;
        break;
    }
    // The corresponding ICMS rate belongs to an ICMS line, or to an IPI line exempt or other.
    e.correspondenteEditavel =
        codigoTipoImposto == 1 || (codigoTipoImposto == 2 && (e.tratamento == kIsentas || e.tratamento == kOutras));
    return e;
}

std::optional<double> ImpostoDaAliquota(double aliquota, double baseCalculo)
{
    // The empty result tells the caller to leave the value alone, which a returned 0 could not.
    // The rate is a percentage, so rate times base is already in hundredths: 18 times 33.33 is
    // 599.94, rounded to 600, giving 6.00.
    if (baseCalculo == 0) return std::nullopt;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return std::nearbyint(aliquota * baseCalculo) / 100.0;
}

} // namespace tulva::manual_notes
