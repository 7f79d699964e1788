#include "entry_notes/items/ImportacaoItem.h"

#include "platform/Field.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

const std::array<CampoImportacao, 10>& CamposImportacao()
{
    static const std::array<CampoImportacao, 10> t{{
        {"TIPO_DI", "Para nota de importação é necessário informar o Tipo DI!", "TabSheet3", "cxDBRadioGroup2"},
        {"NUMERO_DI", "Para nota de importação é necessário informar o Número DI!", "TabSheet3", "DBEdit62"},
        {"DATA_REGISTRO_DI", "Para nota de importação é necessário informar a Data Registro DI!", "TabSheet3",
         "cxDBDateEdit1"},
        {"ID_ENTIDADE_EXPORTADOR", "Código do exportador incorreto ou não informado!", "TabSheet3", "DBEdtExportador"},
        {"UF_DESEMBARACO", "Para nota de importação é necessário informar a UF Desembaraço!", "TabSheet3", "DBEdit66"},
        {"LOCAL_DESEMBARACO", "Para nota de importação é necessário informar o Local Desembaraço!", "TabSheet3",
         "DBEdit67"},
        {"DATA_DESEMBARACO", "Para nota de importação é necessário informar a Data Desembaraco!", "TabSheet3",
         "cxDBDateEdit2"},
        {"BASE_CALCULO_IMPORTACAO",
         "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!", "TabSheet11",
         "DBEdit26", true},
        {"DESPESAS_ADUANEIRAS", "Para nota de importação é necessário informar o valor de despesas aduaneiras!",
         "TabSheet11", "DBEdit36"},
        {"IOF", "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!",
         "TabSheet11", "DBEdit64"},
    }};
    return t;
}

std::optional<frame::Recusa> validaDadosImportacao(const QVariantMap& item)
{
    for (const CampoImportacao& c : CamposImportacao()) {
        const QVariant v = item.value(QString::fromLatin1(c.coluna));
        bool vazio = platform::isNull(v) || v.toString().trimmed().isEmpty();
        if (!vazio && c.zeroVazio) {
            bool numero = false;
            const double d = v.toString().trimmed().replace(u',', u'.').toDouble(&numero);
            vazio = !numero || d == 0;
        }
        if (vazio)
            return frame::Recusa{QString::fromUtf8(c.mensagem), QString::fromLatin1(c.pagina),
                                 QString::fromLatin1(c.controle), QMessageBox::Warning, {}};
    }
    return std::nullopt;
}

const std::array<CodigoNfe, 13>& ViasTransporte()
{
    static const std::array<CodigoNfe, 13> t{{
        {0, "Marítima", 1},
        {1, "Fluvial", 2},
        {2, "Lacustre", 3},
        {3, "Aérea", 4},
        {4, "Postar", 5},
        {5, "Ferroviária", 6},
        {6, "Rodoviária", 7},
        {7, "Conduto / Rede Transmissão", 8},
        {8, "Meios Próprios", 9},
        {9, "Entrada / Saída Ficta", 10},
        {10, "Courier", 11},
        {11, "Em mãos", 12},
        {12, "Por reboque", 13},
    }};
    return t;
}

const std::array<CodigoNfe, 3>& TiposIntermediador()
{
    static const std::array<CodigoNfe, 3> t{{
        {0, "Importação por conta própria", 1},
        {1, "Importação por conta e ordem", 2},
        {2, "Importação por encomenda", 3},
    }};
    return t;
}

} // namespace tulva::entry_notes::items
