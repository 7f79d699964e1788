// The entry note's transport rules: the tab's state by model and category, the carrier and the
// transport modality typed, the carrier proposed for a CT-e's participant.
#include "entry_notes/detail/RegraTransporteDetalhe.h"

#include "platform/Field.h"
#include "platform/Numbers.h"

namespace tulva::entry_notes::detail {

namespace {

using namespace Qt::StringLiterals;
using Tipo = PassoTransporte::Tipo;

bool modeloTransporte(const QString& m) { return m == u"57" || m == u"63" || m == u"67"; }

QString texto(const QVariant& v) { return platform::isNull(v) ? QString() : v.toString().trimmed(); }

} // namespace

bool LeRegraTransporte(const EntradaAbaTransporte& e)
{
    return e.abaVisivel && modeloTransporte(e.modelo) && e.editando;
}

QList<PassoTransporte> RegraAbaTransporte(const EntradaAbaTransporte& e)
{
    QList<PassoTransporte> passos;
    if (!e.abaVisivel) return passos;
    // Any other model keeps its transport fields open.
    if (!modeloTransporte(e.modelo)) return {{Tipo::HabilitaCampos, {}}};
    if (!e.editando) return passos;
    passos.append({Tipo::DesabilitaCampos, {}});
    if (!e.regra) {
        if (e.situacao != u"F") passos.append({Tipo::HabilitaCampos, {}});
        return passos;
    }
    // The category's defaults are written only after a category or model change: a note opened
    // again keeps what it was saved with.
    const QString tipoFrete = texto(e.regra->value(u"TIPO_FRETE"_s));
    if (!tipoFrete.isEmpty()) {
        passos.append({Tipo::TravaFrete, {}});
        if (!e.categoriaEModeloDaAbertura) passos.append({Tipo::EscreveTipoFrete, e.regra->value(u"TIPO_FRETE"_s)});
    } else {
        passos.append({Tipo::LiberaFrete, {}});
    }
    const QString modalidade = texto(e.regra->value(u"ID_MODALIDADE_TRANSPORTE"_s));
    if (!modalidade.isEmpty()) {
        if (!e.categoriaEModeloDaAbertura)
            passos.append({Tipo::EscreveModalidade, e.regra->value(u"ID_MODALIDADE_TRANSPORTE"_s)});
        if (e.situacao != u"C" && e.situacao != u"F" && e.situacao != u"R") passos.append({Tipo::HabilitaCampos, {}});
    } else {
        passos.append({Tipo::LiberaModalidade, {}});
    }
    return passos;
}

bool TransportadoraInformada(const QVariant& codigo)
{
    return !platform::isNull(codigo) && !codigo.toString().trimmed().isEmpty() && platform::valueOrZero(codigo) > 0;
}

SaidaTransportadora RegraTransportadora(const QVariant& codigo, const std::optional<QVariantMap>& transportadora)
{
    SaidaTransportadora s;
    if (!TransportadoraInformada(codigo)) {
        s.escritas.insert(u"RAZAO_SOCIAL"_s, QVariant());
        return s;
    }
    if (!transportadora) {
        s.naoEncontrada = true;
        return s;
    }
    // The carrier's vehicle replaces what was typed.
    for (const char* c : {"PLACA_VEICULO", "UF_PLACA", "RAZAO_SOCIAL"})
        s.escritas.insert(QString::fromLatin1(c), transportadora->value(QString::fromLatin1(c)));
    s.inativa = platform::valueOrZero(transportadora->value(u"ATIVA"_s)) != 1;
    return s;
}

SaidaModalidadeTransporte RegraModalidadeTransporte(const QString& codigo, const std::optional<QVariantMap>& modalidade)
{
    SaidaModalidadeTransporte s;
    if (codigo.trimmed().isEmpty()) {
        s.escritas.insert(u"ID_MODALIDADE_TRANSPORTE"_s, QVariant());
        s.escritas.insert(u"DESCRICAO_MODALIDADE_TRANSP"_s, QString());
        s.escritas.insert(u"UTILIZA_PLACA"_s, 0);
        return s;
    }
    if (!modalidade) {
        s.naoEncontrada = true;
        return s;
    }
    for (const char* c : {"ID_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP", "UTILIZA_PLACA"})
        s.escritas.insert(QString::fromLatin1(c), modalidade->value(QString::fromLatin1(c)));
    s.exibePlaca = platform::valueOrZero(modalidade->value(u"UTILIZA_PLACA"_s)) == 1;
    return s;
}

std::optional<double> ParticipanteDaProposta(const EntradaPropostaTransportadora& e)
{
    if (e.modelo != u"57" || !e.abaVisivel) return std::nullopt;
    const double cliente = platform::valueOrZero(e.cliente), fornecedor = platform::valueOrZero(e.fornecedor);
    if (cliente == e.clienteAnterior && fornecedor == e.fornecedorAnterior) return std::nullopt;
    const double participante = texto(e.cliente).isEmpty() ? fornecedor : cliente;
    if (participante <= 0) return std::nullopt;
    return participante;
}

SaidaPropostaTransportadora RegraPropostaTransportadora(const EntradaPropostaTransportadora& e,
                                                        const std::optional<QVariant>& encontrada)
{
    SaidaPropostaTransportadora s;
    if (e.modelo != u"57" || !e.abaVisivel) return s;
    const double cliente = platform::valueOrZero(e.cliente), fornecedor = platform::valueOrZero(e.fornecedor);
    if (cliente == e.clienteAnterior && fornecedor == e.fornecedorAnterior) return s;
    const double participante = texto(e.cliente).isEmpty() ? fornecedor : cliente;
    const bool notaTem = !texto(e.transportadoraNota).isEmpty();
    if (participante <= 0) {
        // No participant on a new note: its carrier goes with it.
        if (e.inserindo && notaTem) {
            s.escreve = QVariant();
            s.limpaRazao = true;
        }
        return s;
    }
    if (!e.inserindo && !e.editando) return s;
    if (!encontrada) {
        s.escreve = QVariant();
        s.saiTransportadora = true;
        return s;
    }
    const bool difere = platform::valueOrZero(*encontrada) != platform::valueOrZero(e.transportadoraNota) || !notaTem;
    if (difere) {
        // An existing note's carrier is replaced only when the user says so.
        s.pergunta = e.editando && notaTem;
        s.escreve = *encontrada;
    }
    s.saiTransportadora = true;
    return s;
}

} // namespace tulva::entry_notes::detail
