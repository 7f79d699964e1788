#include "entry_notes/items/ImpostoAutomaticoItem.h"

#include <QDateTime>

namespace tulva::entry_notes::items {

namespace {

QDate ComoDia(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return v.toDate();
}

const ControleImposto kControles[] = {
    {"DBEdit18", "b_cfop", "CODIGO_NATUREZA_OPERACAO", "DESCRICAO_NATUREZA_OPERACAO"},
    {"DBEdit20", "b_STributaria", "CODIGO_SITUACAO_TRIBUTARIA", "DESCRICAO_SITUACAO_ICMS"},
    {"DBEdit4", nullptr, "ICMS"},
    {"DBEdit16", nullptr, "REDUCAO_ICMS"},
    {"edtIcmsDiferido", nullptr, "ICMS_DIFERIDO"},
    {"DBEdit45", nullptr, "DIFERENCIAL_ALIQUOTA"},
    {"DBEdit37", nullptr, "ALIQUOTA_ICMS_INTERNO"},
    {"DbEdtAliquotaRedAproveitamentoICMSST", nullptr, "ALIQUOTA_REDUCAO_ICMS_ST"},
    {"DbEdtAliquotaAproveitamentoICMSST", nullptr, "ALIQUOTA_ICMS_ST"},
    {"Edt_AliquotaEstadoOrigem", nullptr, "ALIQUOTA_ESTADO_ORIGEM"},
    {"DBLCBFormatoICMSST", nullptr, "FORMATO_ICMS_ST_RETIDO", nullptr, true, false},
    {"DBEdit38", "SpeedButton11", "SITUACAO_TRIBUTARIA_IPI", "DESCRICAO_SITUACAO_IPI", true, true, "DBText13"},
    {"DBEdit5", nullptr, "IPI"},
    {"DBEdit49", "b_base_credito", "CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO"},
    {"DBEdit50", "b_tipo_credito", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"},
    {"DBEdit51", "b_sit_pis_cofins", "SITUACAO_TRIBUTARIA_PIS", "DESCRICAO_SITUACAO_PIS_COFINS"},
    {"DBEdit53", nullptr, "ALIQUOTA_PERCENTUAL_PIS"},
    {"DBEdit54", nullptr, "ALIQUOTA_PERCENTUAL_COFINS"},
    {"DBEdit55", nullptr, "CREDITO_PRESUMIDO_PIS_COFINS"},
    {"cbIcms", nullptr, "CREDITA_ICMS", nullptr, false, false},
    {"cbIpi", nullptr, "CREDITA_IPI", nullptr, false, false},
    {"cbPis", nullptr, "CREDITA_PIS", nullptr, false, false},
    {"cbCofins", nullptr, "CREDITA_COFINS", nullptr, false, false},
    {"CBICMSST", nullptr, "CREDITA_ICMS_ST", nullptr, false, false},
    {"cbxDifAliquota", nullptr, "CREDITA_DIFERENCIAL_ALIQUOTA", nullptr, false, false},
};

using V = ValorRegra;
using S = SeVazio;

// The ICMS rule: the ST rate takes the rule's MVA (position 13), not its internal ST rate (12).
const PosicaoRegra kIcms[] = {
    {8, "CODIGO_NATUREZA_OPERACAO", "DBEdit18", "b_cfop", V::Codigo},
    {9, "CODIGO_SITUACAO_TRIBUTARIA", "DBEdit20", "b_STributaria", V::Codigo},
    {10, "ICMS", "DBEdit4"},
    {11, "REDUCAO_ICMS", "DBEdit16"},
    {15, "ICMS_DIFERIDO", "edtIcmsDiferido"},
    {21, "DIFERENCIAL_ALIQUOTA", "DBEdit45", nullptr, V::Numero, S::Mantem},
    {14, "ALIQUOTA_REDUCAO_ICMS_ST", "DbEdtAliquotaRedAproveitamentoICMSST", nullptr, V::Numero, S::Habilita, false},
    {13, "ALIQUOTA_ICMS_ST", "DbEdtAliquotaAproveitamentoICMSST", nullptr, V::Numero, S::Habilita, false},
};
const CreditoRegra kCreditosIcms[] = {
    {22, "CREDITA_ICMS", "cbIcms"},
    {23, "CREDITA_ICMS_ST", "CBICMSST"},
    {24, "CREDITA_DIFERENCIAL_ALIQUOTA", "cbxDifAliquota"},
};
// Written after the format: the origin state's and the internal rate, left as they are when empty.
const PosicaoRegra kIcmsFinal[] = {
    {26, "ALIQUOTA_ESTADO_ORIGEM", "Edt_AliquotaEstadoOrigem", nullptr, V::Numero, S::Mantem, false},
    {27, "ALIQUOTA_ICMS_INTERNO", "DBEdit37", nullptr, V::Numero, S::Mantem, false},
};

const PosicaoRegra kIpi[] = {
    {5, "SITUACAO_TRIBUTARIA_IPI", "DBEdit38", "SpeedButton11", V::Codigo},
    {6, "IPI", "DBEdit5"},
};
const CreditoRegra kCreditosIpi[] = {{12, "CREDITA_IPI", "cbIpi"}};

const PosicaoRegra kPisCofins[] = {
    {6, "CODIGO_BASE_CREDITO", "DBEdit49", "b_base_credito", V::Codigo},
    {7, "CODIGO_TIPO_CREDITO", "DBEdit50", "b_tipo_credito", V::Codigo},
    {8, "SITUACAO_TRIBUTARIA_PIS", "DBEdit51", "b_sit_pis_cofins", V::Codigo},
    {9, "ALIQUOTA_PERCENTUAL_PIS", "DBEdit53"},
    {10, "ALIQUOTA_PERCENTUAL_COFINS", "DBEdit54"},
};
const CreditoRegra kCreditosPisCofins[] = {{17, "CREDITA_PIS", "cbPis"}, {18, "CREDITA_COFINS", "cbCofins"}};

const TabelaRegra kTabelaIcms{BlocoRegra::Icms, "ID_PARAMETRO_IMP_ENT_ICMS", kIcms, kCreditosIcms, 25, kIcmsFinal};
const TabelaRegra kTabelaIpi{BlocoRegra::Ipi, "ID_PARAMETRO_IMP_ENT_IPI", kIpi, kCreditosIpi};
const TabelaRegra kTabelaPisCofins{BlocoRegra::PisCofins, "ID_PARAMETRO_IMP_ENT_PISCOFINS", kPisCofins, kCreditosPisCofins};

} // namespace

bool AplicaImpostoEntradaAutomatico(int devolucao, bool ativo, const QVariant& inicio, const QVariant& dataEntrada)
{
    if (devolucao != 0 || !ativo) return false;
    const QDate dia = ComoDia(dataEntrada), inicioDia = ComoDia(inicio);
    return dia.isValid() && inicioDia.isValid() && dia >= inicioDia;
}

std::span<const ControleImposto> TabelaControlesImposto() { return kControles; }

const TabelaRegra& TabelaDaRegra(BlocoRegra bloco)
{
    switch (bloco) {
    case BlocoRegra::Icms: return kTabelaIcms;
    case BlocoRegra::Ipi: return kTabelaIpi;
    case BlocoRegra::PisCofins: break;
    }
    return kTabelaPisCofins;
}

bool ValorPresente(const QVariant& valor, ValorRegra tipo)
{
    if (!valor.isValid() || valor.isNull()) return false;
    if (tipo == ValorRegra::Codigo) return !valor.toString().trimmed().isEmpty();
    bool ok = false;
    const double d = valor.toDouble(&ok);
    return ok && d > 0;
}

bool RegraEncontrada(const QVariantList& valores) { return !valores.isEmpty() && ValorPresente(valores.at(0), ValorRegra::Numero); }

int CreditoDaRegra(const QVariant& valor)
{
    bool ok = false;
    const int i = valor.toString().trimmed().toInt(&ok);
    return ok ? i : 0;
}

QList<PassoRegra> PassosDaRegra(std::span<const PosicaoRegra> posicoes, const QVariantList& valores)
{
    QList<PassoRegra> passos;
    for (const PosicaoRegra& p : posicoes) {
        const QVariant v = p.indice < valores.size() ? valores.at(p.indice) : QVariant();
        passos.append({&p, v, ValorPresente(v, p.tipo)});
    }
    return passos;
}

QString MensagemErroRegra(BlocoRegra bloco, const QString& texto)
{
    const char* const nome = bloco == BlocoRegra::Icms ? "Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: "
                             : bloco == BlocoRegra::Ipi ? "Ocorreu um erro ao buscar as Regras de impostos de IPI para entrada desse produto: "
                                                        : "Ocorreu um erro ao buscar as Regras de impostos de PIS/COFINS para entrada desse produto: ";
    return QString::fromUtf8(nome) + u'\n' + texto;
}

} // namespace tulva::entry_notes::items
