#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace tulva::entry_notes::items {

// The company's IVA parameters of a material, read only when all five are filled.
struct ParametrosIva {
    qlonglong codigoCfop = 0;  // IVA_CODIGO_CFOP
    QString rubro;             // IVA_RUBRO
    QString inciso;            // IVA_INCISO
    QString caixa;             // IVA_CAIXA
    double aliquota = 0;       // IVA_ALIQUOTA
};

// What the material load reads of a material, its product and its stockrooms.
struct MaterialLido {
    bool existe = false;
    QString codigo;             // the code as typed, for the messages
    QString situacao;           // "D" or "B"
    QString nome;
    QString codigoUnidade;      // the material's unit
    QString descricaoUnidade;
    QVariant destacaIpiBaseIcms;
    QVariant idClassificacaoFiscal;
    QVariant codigoNcm;
    QString ncm;                // the NCM's digits only
    bool possuiComposicao = false;
    QString descricaoExportacao;  // from the note's occurrence bulletins
    QString descricaoFaturamento;
    std::optional<ParametrosIva> iva;
    std::optional<QString> unidadeCompra;      // F_UNIDADE_COMPRA; empty when it failed
    std::optional<qlonglong> almoxarifadoMaterial;     // MATERIAL.CODIGO_ALMOXARIFADO
    bool almoxarifadoMaterialDaEmpresa = false;        // that one is among V_ALMOXARIFADO's of the company
    std::optional<qlonglong> menorAlmoxarifadoAtivo;   // lowest active ESTOQUE stockroom in the company
    // The automatic discount: a product row and the company's parameter read.
    bool possuiParametroDesconto = false;
    double substituicaoPisCofins = 0;
    int descontoAutomaticoCusto = 0;
    double percentualDescontoCusto = 0;
    QString utilizaLoteValidade;  // "S" or "N"
    QString tipoMaterial;         // "S" a service
};

// The item and note around the load.
struct ContextoCarga {
    bool possuiBoletim = false;      // the note's Q_BO holds a bulletin with a key above 0
    int codigoPaisEmpresa = 0;
    bool itemNovo = false;
    bool emEdicao = true;            // the item is in edit or insert
    int transferencia = 0;           // the note's TRANSFERENCIA
    bool unidadeItemNula = true;     // the item's CODIGO_UNIDADE_MEDIDA is null
    int aplicacaoDiretaItem = 0;     // the item's APLICACAO_DIRETA before the load
};

// What the load hands the window: the values to write (item columns in order), the messages that
// let it continue, the controls' states and at most one refusal, after which nothing follows.
struct ResultadoCarga {
    std::vector<std::pair<QString, QVariant>> valores;
    std::optional<QString> recusa;           // error, focus on the code, abort
    bool bloqueado = false;                  // information shown, processing continues
    std::optional<QString> erroIva;          // error shown, focus on the code, processing continues
    QString formatoCaixas;                   // ",0.00" with a composition, else ",0"
    bool ivaTravado = false;                 // CFOP, rubric and IVA edits disabled; their exits run
    bool reabreUnidades = false;
    bool saidaAlmoxarifado = false;          // the stockroom's exit runs
    std::optional<bool> abaLote;             // "Lote Validade" visible
    std::optional<bool> tipoAplicacaoHabilitado;

    QVariant valor(const QString& coluna) const;
    bool escreve(const QString& coluna) const;
};

// The material load of the material code's exit, also run for a material taken from the
// supplier's code.
ResultadoCarga CarregaMaterial(const MaterialLido& m, const ContextoCarga& c);

// The supplier's own material code typed in "Código Fabricante".
struct MaterialFornecedorLido {
    QString codigoMaterial; // the material registered under the supplier's code
    QString nome;
};
struct ResultadoCodigoFornecedor {
    std::vector<std::pair<QString, QVariant>> valores;
    std::optional<QString> erro; // shown, focus on the material code; processing continues
    bool carregaMaterial = false; // the material load runs as on the material code's exit
};
// A registered code gives the item its material (unless the material code is read-only) and runs
// the same material load as typing the material's code; an unregistered one is stored as typed
// after its message.
ResultadoCodigoFornecedor SaidaCodigoFornecedor(const QString& digitado, const std::optional<MaterialFornecedorLido>& lido,
                                                bool codigoMaterialSomenteLeitura);

// The load's messages.
QString MensagemIva(const QString& codigoMaterial, const QString& nomeMaterial);
extern const char* const MsgMaterialNaoCadastrado;
extern const char* const MsgMaterialBloqueado;
extern const char* const MsgSemAlmoxarifado;
extern const char* const MsgMaterialFornecedorNaoCadastrado;

} // namespace tulva::entry_notes::items
