#pragma once

#include "frame/Recusa.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <functional>
#include <optional>

namespace tulva::entry_notes::detail {

// The text an unattended Multi CT-e import receives, as an exception, in place of any refusal of
// an item post.
inline constexpr const char* kTextoMultiCTeInconsistente = "Multi CTe importado com inconsistências.";

// The item window's ICMS ST controls the ST refusals focus (on its "ICMS ST" page).
inline constexpr const char* kAbaIcmsSt = "TSICMSST";
inline constexpr const char* kCampoBaseIcmsSt = "DBEditBaseIcmsSt";
inline constexpr const char* kCampoAliquotaIcmsSt = "DBEditAliquotaIcmsSt";
inline constexpr const char* kCampoValorIcmsSt = "DBEditValorIcmsSt";
inline constexpr const char* kCampoFormatoIcmsSt = "cbFormatoIcmsStRetido";

// What an item post is checked on: the row (its values and the values it was read with, by the
// columns' upper-case names), the note's header columns, and the form's state.
struct PostagemItem {
    QVariantMap item;
    QVariantMap antigo;           // the row's values as read; empty for a new row
    bool inserindo = false;
    bool adicionaPeloItem = false; // the item window's own add command (ClickAdiciona)
    QVariantMap nota;             // CODIGO_PAIS, FORMA_CALCULO_DIFAL, SITUACAO ...
    bool vSelecao = false;
    bool importandoMultiCTe = false;
    int Estoque = 0, obriga_ordem_compra = 0, contrato_despesa = 0;
    int solicita_boletim_ocorrencia = 0, utilizaQuantidadeCaixa = 0, vInformarQtdeAuxMovEstoque = 0;
    int vRealizaApontamentoRetornoNotaRemessa = 0;
    double NFE_transferenciaICMS = 0;
    int controle_patrimonial = 0;             // the item window's
    QString vOperacaoControlePatrimonial;     // "A", "T" or "R"
    int tipoIntermediador = 0;                // index shown by rgTipoIntermediador
};

// The note's entry category, as the steps read it (Null read as 0).
struct CategoriaPostagem {
    int NOTA_COMPLEMENTO = 0;
    int NOTA_TRANSFERENCIA_ICMS = 0;
    int OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 0;
    int IMPORTACAO = 0;
    int RESSARCIMENTO_ST = 0;
};

// The stock room row of ValidaAlmoxarifado's statement (name and ESTOQUE.ATIVO).
struct AlmoxarifadoLido {
    QString nome;
    int ativo = 1;
};

// What the steps read or ask of the item window, in the order they run. The window fills each
// with its bound statement or its item-window routine; an empty one passes (a check that accepts,
// a read that finds nothing, a routine that changes nothing). A check returns its refusal; one
// whose routine already told the user returns a refusal without text (a silent abort).
struct LeiturasPostagem {
    using Checagem = std::function<std::optional<frame::Recusa>(PostagemItem&)>;
    CategoriaPostagem categoria;
    Checagem cfopEntrada, baseCredito, tipoCredito, situacaoIcms, situacaoIpi, situacaoPisCofins,
        pessoaFisica; // step 3
    Checagem parcelasCiap;                                          // step 4: validaSomaParcelaCIAPBem
    std::function<void(PostagemItem&)> bemPatrimonio;               // step 5: atualizaDadosBemPatrimonio / GerarBem
    std::function<void(PostagemItem&)> valorUnitario;               // step 7: Valor_Unitario
    std::function<void(PostagemItem&)> verificaSituacao;            // step 7: verifica_situacao
    std::function<bool(PostagemItem&)> rateioItem;                  // step 8: Verifica_RateioItem
    std::function<std::optional<std::pair<QString, QVariant>>(const QVariant& codigoBem)> bemAgregado; // step 9
    Checagem dadosImportacao;                                       // step 10: validaDadosImportacao
    // BeforePostItemEntrada's reads
    std::function<double(const QVariant& material, const QVariant& quantidade, const QVariant& unidade)> quantidadeConvertida;
    std::function<double()> totalLote;
    std::function<QVariant(const QVariant& codigoMarca)> idMarcaBem;
    std::function<QVariant(const QVariant& codigoModelo, const QVariant& idMarca)> idModeloBem;
    std::function<QVariant(const QVariant& idCategoria)> calcularDepreciacao;
    std::function<int(const QVariant& situacaoIcms)> substituicaoTributaria;
    // step 13: QUEBRA_PESO of the note's bulletin item of this material; nullopt: none
    std::function<std::optional<int>()> quebraPesoBoletim;
    std::function<bool()> boletimComEmbarqueL;                      // step 16: Q_ItemPedidoBO shipped 'L'
    std::function<std::optional<AlmoxarifadoLido>()> almoxarifado; // step 17
    std::function<QVariant(double valorSt, const QVariant& cfop)> operacaoStDief; // step 20
    std::function<std::optional<int>(const QVariant& situacao)> tipoReducaoIcms;  // step 21; nullopt: no row
};

// The outcome of the steps: the completed row (every value the steps set), or the first refusal.
struct ResultadoPostagem {
    bool pulado = false;   // step 1: a selection change, or nothing to check
    std::optional<frame::Recusa> recusa;
    QVariantMap item;      // the row with the completions (meaningful without a refusal)
    QVariantMap naRecusa;  // values written even with the refusal (the CIAP original cleared)
    int quebraPeso = 0;
    bool loteDivergenteMultiCTe = false; // the lot total differed under the unattended import
    bool bemHabilitado = true;           // the asset code edit and button, with asset control
    QString passo;                       // the step that refused
};

// The item post's checks, one ordered table of named steps: each completes the row or refuses.
struct PassoPostagem {
    const char* nome;
    // false stops the table: a refusal set in the result, or step 1's skip
    bool (*executa)(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem& r);
};
const std::array<PassoPostagem, 22>& PassosPostagemItem();

// Runs the 22 steps in order over a copy of the row. Under the unattended Multi CT-e import a
// refusal is raised as platform::Error(kTextoMultiCTeInconsistente) instead of returned.
ResultadoPostagem ExecutaPostagemItem(PostagemItem p, const LeiturasPostagem& l);

// The detail window's own item checks (BeforePostItemEntrada, step 12 of the table), apart: the
// stock quantity, the lot, the asset's brand, model and category, ICMS ST, PIS/COFINS copies.
std::optional<frame::Recusa> BeforePostItemEntrada(PostagemItem& p, const LeiturasPostagem& l, ResultadoPostagem& r);

// ValidaAlmoxarifado over its row: the name, or the refusal that says why the stock room does not
// suit the company and material.
struct ResultadoAlmoxarifado {
    QString nome;
    std::optional<frame::Recusa> recusa;
};
ResultadoAlmoxarifado ValidaAlmoxarifado(const std::optional<AlmoxarifadoLido>& linha, double almoxarifado,
                                         double empresa, double material);

// The item's cost distribution against its value (Verifica_RateioItem).
struct RateioItem {
    double valorMercadoria = 0, valorTotal = 0, descontoNota = 0, valorFrete = 0, despesasAcessorias = 0;
    double valorIcmsSt = 0, valorIcmsStRetido = 0, quantidadeConversao = 0;
    double descontosNota = 0, totalProdutosMaisServicos = 0; // the note's
    int exigeOsMntAplicacaoDireta = 0;
    QString situacaoNota;
    bool possuiLinhas = false;          // the cost-object table has rows
    double totalRateado = 0;            // NVL(SUM(VALOR), 0)
    double quantidadeOs = 0;            // SUM(NVL(QUANTIDADE_OS_MANUTENCAO, 0))
    bool dialogoXmlAberto = false;      // F_Dados_XML_Novo showing, NotaGeradaPorXML false
};
struct VerificacaoRateio {
    bool aceito = true;
    std::optional<frame::Recusa> mensagem; // a warning that passes, or the error with a refusal
};
// The expected distribution: freight, the value (less the note-discount share when the note has
// discounts and products), expenses, and the retained ST when the item has no ST value.
double ValorEsperadoRateio(const RateioItem& r);
VerificacaoRateio Verifica_RateioItem(const RateioItem& r);

} // namespace tulva::entry_notes::detail
