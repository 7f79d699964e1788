#include "entry_notes/subforms/RegrasOutraTributacao.h"

#include "frame/Texto.h"
#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

bool TipoImpostoPermitido(const TipoImpostoOutraLinha& t, const NotaOutraTributacao& n)
{
    if (!t.doPais || !t.entrada) return false;
    const int todas = t.permitirTodasCategorias.value_or(1);
    if (!(todas == 1 || (todas == 0 && t.categoriaPermitida))) return false;
    if (n.codigoPais == 55) {
        if (t.codigo >= 1 && t.codigo <= 4) return false;
        if (t.codigo == 8) return false;
        if (t.codigo == 11 && !n.frete) return false;
    }
    return true;
}

ChecagemOutraTributacao ChecaOutraTributacao(const LinhaOutraTributacao& l, const TipoImpostoOutraLinha& t,
                                             const NotaOutraTributacao& n, bool painelRetencaoVisivel)
{
    ChecagemOutraTributacao r;
    r.destacado = l.destacado;
    if (!TipoImpostoPermitido(t, n)) {
        r.recusa = u"Tipo imposto inválido !"_s;
        r.erro = true;
        r.foco = FocoOutraTributacao::TipoImposto;
        return r;
    }
    if (t.retencaoFonte) r.destacado = 0;
    const QString codigo = l.codigoRetencao.trimmed();
    if (painelRetencaoVisivel && codigo.isEmpty()) {
        r.recusa = u"Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."_s;
        return r;
    }
    if (!codigo.isEmpty()) {
        if (!l.retencao) {
            r.recusa = u"Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"_s;
            return r;
        }
        r.idTipoRetencao = *l.retencao;
    }
    if (!t.baseCumulativa) {
        const double base = frame::ArredondaDecimais(2, l.base);
        const double total = frame::ArredondaDecimais(2, n.valorTotal);
        if (base > total) {
            r.recusa = u"ATENÇÃO: a base de cálculo informada ("_s + platform::formatFloat(u"#.00########"_s, l.base)
                       + u") está maior que o total da nota ("_s + platform::formatFloat(u"#.00########"_s, n.valorTotal) + u")"_s;
            r.foco = FocoOutraTributacao::Base;
        }
    }
    return r;
}

HabilitacaoOutraTributacao HabilitaOutraTributacao(const QString& situacaoNota, bool inserindo, bool aliquotaFixa)
{
    HabilitacaoOutraTributacao h;
    if (situacaoNota == QLatin1String("F") || situacaoNota == QLatin1String("C")) return h;
    h.gravar = h.base = h.valor = h.liberado = true;
    h.tipoEretencao = inserindo;
    h.aliquota = !(!inserindo && aliquotaFixa);
    return h;
}

std::optional<double> ValorOutraTributacao(double aliquota, double base, bool liberado)
{
    if (aliquota == 0 || liberado) return std::nullopt;
    return aliquota / 100 * base;
}

} // namespace tulva::entry_notes::subforms
