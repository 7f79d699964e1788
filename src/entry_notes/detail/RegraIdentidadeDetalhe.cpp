// The entry note's identity rules: the document model's exit, the series, the energy data and the
// access key, as functions from data to data.
#include "entry_notes/detail/RegraIdentidadeDetalhe.h"

#include "platform/Field.h"
#include "platform/Numbers.h"

#include <QRegularExpression>
#include <QStringList>

namespace tulva::entry_notes::detail {

namespace {

using namespace Qt::StringLiterals;

// A flag or code of a row as a whole number: Null and a text that is no number read as 0.
int inteiro(const QVariant& v) { return static_cast<int>(platform::valueOrZero(v)); }

bool modeloTransporte(const QString& m) { return m == u"57" || m == u"63" || m == u"67"; }

} // namespace

SaidaModelo RegraModelo(const EntradaModelo& e)
{
    SaidaModelo s;
    // Step 1.
    if (e.codigo.isEmpty()) {
        s.escritas.insert(u"DESCRICAO_MODELO_DOCUMENTO"_s, QString());
        s.escritas.insert(u"ID_MODELO_DOCUMENTO_EFD"_s, QVariant());
        s.zeraErroSefaz = true;
        return s;
    }
    // Step 2.
    if (!e.modelo) {
        s.escritas.insert(u"DESCRICAO_MODELO_DOCUMENTO"_s, QString());
        s.escritas.insert(u"ID_MODELO_DOCUMENTO_EFD"_s, QVariant());
        s.recusa = true;
        s.verificaChave = false;
        return s;
    }
    // Step 3.
    s.escritas.insert(u"DESCRICAO_MODELO_DOCUMENTO"_s, e.modelo->value(u"DESCRICAO"_s));
    s.escritas.insert(u"ID_MODELO_DOCUMENTO_EFD"_s, e.modelo->value(u"ID_MODELO_DOCUMENTO_EFD"_s));
    s.exibeDadosEnergia = true;
    // Step 4: the transport tab by the model; leaving a transport model clears its freight, a
    // change between other models keeps it.
    if (e.codigo != e.modeloAnterior) {
        if (!modeloTransporte(e.codigo) && e.nfeEstorno != 1) {
            s.abaTransporte = false;
            if (modeloTransporte(e.modeloAnterior))
                for (const char* c : {"TIPO_FRETE", "CODIGO_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP"})
                    s.escritas.insert(QString::fromLatin1(c), QVariant());
        } else if (!e.abaTransporteVisivel) {
            s.abaTransporte = true;
            s.aplicaTransporteCategoria = true;
        }
        s.exibePageControlInferior = true;
    }
    // Step 5.
    s.atualizaTransportadora = true;
    s.modeloAnterior = e.codigo;
    // Step 6.
    s.zeraErroSefaz = e.codigo != u"55";
    return s;
}

SaidaSerie RegraSerie(const QString& serie, const QVariant& formatoSerie)
{
    SaidaSerie s;
    const QString t = serie.trimmed();
    if (platform::isNull(formatoSerie) || formatoSerie.toString().isEmpty() || t.isEmpty()) return s;
    // Only digits reach TO_NUMBER: anything else was a database error shown to the user.
    static const QRegularExpression numero(u"^[0-9]+$"_s);
    if (!numero.match(t).hasMatch()) {
        s.recusa = u"Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"_s;
        return s;
    }
    s.formata = true;
    return s;
}

SaidaEnergia RegraEnergia(const QString& modelo, const QVariant& tipoLigacao, const QVariant& grupoTensao,
                          const std::optional<std::pair<QVariant, QVariant>>& padraoEmpresa)
{
    SaidaEnergia s;
    s.aba = QStringList{u"06"_s, u"28"_s, u"29"_s, u"66"_s}.contains(modelo);
    if (!s.aba) {
        s.escritas.insert(u"CODIGO_TIPO_LIGACAO"_s, 0);
        s.escritas.insert(u"CODIGO_GRUPO_TENSAO"_s, 0);
        return s;
    }
    if (!padraoEmpresa) return s;
    if (inteiro(tipoLigacao) == 0 && inteiro(padraoEmpresa->first) > 0)
        s.escritas.insert(u"CODIGO_TIPO_LIGACAO"_s, padraoEmpresa->first);
    if (inteiro(grupoTensao) == 0 && inteiro(padraoEmpresa->second) > 0)
        s.escritas.insert(u"CODIGO_GRUPO_TENSAO"_s, padraoEmpresa->second);
    return s;
}

bool ChaveAcessoHabilitada(const QVariant& imprimeNota, const QVariant& eletronico)
{
    return inteiro(imprimeNota) == 0 && inteiro(eletronico) == 1;
}

} // namespace tulva::entry_notes::detail
