// The field handlers' decisions: the CFOP, the PIS/COFINS defaults and credit, the quantities.
#include "entry_notes/items/RegrasCamposItem.h"

namespace tulva::entry_notes::items {

using namespace Qt::StringLiterals;

QString TipoNaturezaDaNota(bool frete, const QString& ufEmpresa, const QString& ufParceiro)
{
    if (frete) return {};
    if (ufEmpresa == ufParceiro) return u"DE"_s;
    if (ufParceiro == u"EX") return u"EI"_s;
    return u"FE"_s;
}

ResultadoCfop SaiCfop(const EntradaCfop& e)
{
    ResultadoCfop r;
    if (e.cfop.isNull() || e.cfop.toString().trimmed().isEmpty()) {
        r.limpaCfop = true;
        return r;
    }
    const QString cfop = e.cfop.toString();
    if (!e.pais5860) {
        if (!e.recusaEntrada.isEmpty()) {
            r.recusa = e.recusaEntrada;
            return r;
        }
        if (!e.credito || e.credito->base.isNull() || e.credito->tipo.isNull()) {
            r.limpaCredito = true;
            r.recusa = u"É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o CFOP "_s
                       + cfop + u"! Por favor, verifique!"_s;
            return r;
        }
        const bool mudou = e.cfopOld != e.cfop.toDouble();
        r.escreveBase = mudou || e.baseAtual.isNull();
        r.escreveTipo = mudou || e.tipoAtual.isNull();
        if (r.escreveBase || r.escreveTipo) r.credito = e.credito;
    }
    if (!e.natureza) {
        r.recusa = u"CFOP inexistente !"_s;
        return r;
    }
    if (!e.frete && !e.pais5860) {
        const QString& tipo = e.natureza->tipoNatureza;
        if (e.ufEmpresa == e.ufParceiro && tipo != u"DE") {
            r.recusa = u"Não pode utilizar este CFOP, pois não é de Dentro do Estado!"_s;
            return r;
        }
        if (e.ufParceiro == u"EX" && tipo != u"EI") {
            r.recusa = u"Não pode utilizar esta CFOP, pois não é Exportação/Importação !"_s;
            return r;
        }
        if (e.ufEmpresa != e.ufParceiro && e.ufParceiro != u"EX" && tipo != u"FE") {
            r.recusa = u"Não pode utilizar este CFOP, pois não é Fora do Estado!"_s;
            return r;
        }
    }
    r.nome = e.natureza->nome;
    r.valorUnitario = true;
    return r;
}

bool AbaDifalVisivel(const QVariant& cfop)
{
    const QString t = cfop.isNull() ? QString() : cfop.toString().trimmed();
    return !t.isEmpty() && (t.front() == u'2' || t.front() == u'3');
}

ResultadoSituacaoIcms SaiSituacaoIcms(const EntradaSituacaoIcms& e)
{
    ResultadoSituacaoIcms r;
    r.habilitaCheck = e.habilitaCheck;
    if (e.transferenciaOuRegime && e.situacao090) {
        r.validar = false;
        if (!e.impostoAutomatico) {
            r.habilitaCheck = true;
            r.abreAliquotaBase = true;
        }
    } else if (e.recusada) {
        r.habilitaCheck = false;
        if (!e.pais5860) {
            r.para = true;
            return r;
        }
    }
    if (e.notaFechada) {
        r.caixaObsHabilitada = false;
    } else {
        r.caixaObsHabilitada = !r.habilitaCheck;
        if (e.mudou) {
            if (e.anterior.isEmpty()) r.obs = ResultadoSituacaoIcms::Obs::Clica;
            else if (e.tipoAnterior != u"1" && e.tipoNovo == u"1" && !r.habilitaCheck) r.obs = ResultadoSituacaoIcms::Obs::Marca;
            else if (e.tipoAnterior == u"1" && e.tipoNovo != u"1") r.obs = ResultadoSituacaoIcms::Obs::Clica;
        }
    }
    r.zeraDestacado = e.mudou;
    return r;
}

EstadoDesoneracao HabilitaDesoneracao(bool solicitaBoletim, bool temMotivo, bool exigeBeneficio, bool regimeEspecial,
                                      bool caixaMarcada)
{
    EstadoDesoneracao d;
    d.aliquotaHabilitada = (solicitaBoletim && (temMotivo || exigeBeneficio)) || regimeEspecial;
    d.valorHabilitado = caixaMarcada;
    d.caixaHabilitada = d.aliquotaHabilitada;
    d.zera = !solicitaBoletim && !temMotivo && !regimeEspecial;
    return d;
}

EstadoIcmsDestacado HabilitaIcmsDestacado(const QString& situacaoNota, int tipoTributacao)
{
    const QString s = situacaoNota.trimmed();
    const bool fechada = !s.isEmpty() && u"CFOR"_s.contains(s.front());
    EstadoIcmsDestacado e;
    e.habilitado = !fechada && tipoTributacao >= 0 && tipoTributacao != 1;
    return e;
}

std::pair<double, double> AliquotasPadraoPisCofins(const PisCofinsLido& s, const QVariant& incidencia)
{
    const bool naoCumulativo = incidencia.isNull() || incidencia.toString().trimmed().isEmpty() || incidencia.toInt() == 1;
    const auto n = [](const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); };
    return naoCumulativo ? std::pair{n(s.aliqPisNaoCumulativo), n(s.aliqCofinsNaoCumulativo)}
                         : std::pair{n(s.aliqPisCumulativo), n(s.aliqCofinsCumulativo)};
}

bool CreditaPisCofins(const PisCofinsLido& s) { return s.tipoTributacao == 1 && s.incideCustoMedio == 1; }

double AliquotaCreditoPisCofins(double aliquotaObservacao, double creditoPresumido)
{
    const double aliquota = aliquotaObservacao / 100.0;
    return creditoPresumido > 0 ? aliquota * (creditoPresumido / 100.0) : aliquota;
}

double QuantidadeEstoque(const QVariant& fator, double quantidadeCompra)
{
    return fator.isNull() ? 0.0 : fator.toDouble() * quantidadeCompra;
}

bool AbaAgregadoVisivel(double quantidadeCompra, QChar operacao) { return quantidadeCompra == 1.0 && operacao == u'A'; }

} // namespace tulva::entry_notes::items
