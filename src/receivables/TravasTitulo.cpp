// The title detail's field locks by state, origin, rights, replication and romaneio; fine and
// daily interest of a "CO" charge species.
#include "receivables/TravasTitulo.h"

#include "platform/Currency.h"

namespace tulva::receivables {

namespace {

using C = CampoTitulo;

void empresaPorReplicacao(const SituacaoTravas& s, Travas& t)
{
    if (s.replicacao) t.travados.insert(C::Empresa);
}

} // namespace

Travas TravasRestritas(const SituacaoTravas& s)
{
    Travas t;
    t.travados = {C::Numero,     C::Agente, C::Cliente,     C::Empenho,
                  C::ObjetoCusto, C::Indice, C::DataEmissao, C::DataVencimentoOriginal,
                  C::DataVencimento};
    empresaPorReplicacao(s, t);
    if (!s.detalheNotaSaida) t.travados.insert(C::Valor);
    if (s.especieCobrancaPadrao == 0) {
        if (s.origem == u"F" && s.dataIntegracao && s.numeroRecno) {
            // A title brought over from the older system keeps its parties and charge open.
            t.travados.erase(C::Cliente);
            t.travados.erase(C::Agente);
        } else {
            t.travados.insert(C::MoraDiaria);
            t.travados.insert(C::EspecieCobranca);
        }
    }
    return t;
}

Travas TravasCampos(const SituacaoTravas& s)
{
    Travas t;
    if (s.inserindo) {
        // Everything editable.
    } else if (s.consulta) {
        t.semMudanca = true;
    } else if (s.origem == u"F" || s.origem == u"M") {
        t = TravasRestritas(s);
    } else if (s.origem == u"P") {
        t.travados = {C::Cliente};
        empresaPorReplicacao(s, t);
    } else if (s.alterarTitulo == u"1") {
        empresaPorReplicacao(s, t);
    } else {
        t.travados = {C::Numero,     C::Agente,  C::Cliente,    C::Empenho,         C::ObjetoCusto,
                      C::Indice,     C::Valor,   C::MoraDiaria, C::EspecieCobranca, C::DataEmissao,
                      C::DataVencimentoOriginal, C::DataVencimento};
        empresaPorReplicacao(s, t);
    }
    if (s.romaneio != 0) {
        t.semMudanca = false;
        t.travados.insert({C::Cliente, C::Empresa, C::EmpresaLocal, C::Origem});
    }
    if (s.manualNaoPendente && !s.inserindo) {
        const Travas restritas = TravasRestritas(s);
        t.semMudanca = false;
        t.travados.insert(restritas.travados.begin(), restritas.travados.end());
    }
    return t;
}

MoraMulta CalculaMoraMulta(double valor, double mora, double multa, const QString& metodoMora,
                           const QString& metodoMulta)
{
    // The percentage of the value in exact decimals, rounded once to cents: on a binary double
    // 10 % of 5,75 would round to 0,57.
    using platform::Currency;
    const auto percentual = [valor](double p) { return Currency::fromDouble(valor).percent(Currency::fromDouble(p)).toDouble(); };
    MoraMulta r;
    if (mora != 0) r.moraDiaria = metodoMora.toUpper() == u"METODO_C" ? mora : percentual(mora);
    if (multa != 0) r.multa = metodoMulta.toUpper() == u"METODO_C" ? percentual(multa) : multa;
    return r;
}

} // namespace tulva::receivables
