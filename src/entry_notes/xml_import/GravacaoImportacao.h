#pragma once

#include "entry_notes/xml_import/LeituraDocumento.h"
#include "platform/Error.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::xml_import {

// The save's checks and item rules that are functions of the import's values, without window or
// database (the engine's save in GravacaoImportacao.cpp runs them in its order).

// What steps 1 to 8 read: the dates as typed (dd/mm/yyyy), the category, and the links asked by it.
struct ChecagemAntesGravacao {
    QString dataEntrada, dataEmissao;
    double categoria = 0;
    bool ordemCompraVisivel = false;
    std::function<bool()> categoriaExigeOrdemCompra; // asked only when the check is reached
    int ordensCompra = 0;
    int contratoDespesa = 0;
    QString contrato;                            // the contract box's text
    std::function<bool(int)> contratoDoFornecedor; // a contract of the supplier with a pending value
    QString vencimentoParcela;      // dd/mm/yyyy
    int ordemCompraAnimais = 0, ordensAnimais = 0;
    int solicitaBoletim = 0, boletins = 0;
    QDate hoje;
    bool prefixo = true;          // the texts begin with the prefix and " - "
    bool pontoDataEntrada = true; // the empty entry date's text ends with a point
};
// The refusal of steps 1 to 8 and the control the focus goes to; nullopt when they pass.
struct RecusaGravacao {
    QString texto, foco;
};
std::optional<RecusaGravacao> recusaAntesDaGravacao(const ChecagemAntesGravacao& c, const QString& prefixo);

// Step 13: the item rows sorted on material and grouping mark; a row not grouping lacks none of its
// five Para codes and passes the CFOP check (`cfop`, given the row's index, raising its own text);
// every row names its remittance note when the category posts returns of remittances.
struct LinhaConferencia {
    bool agrupar = false;
    QString produto, cfop, icms, ipi, cofins, notaSaida;
};
std::optional<QString> campoParaFaltando(const std::vector<LinhaConferencia>& linhas, bool remessaObrigatoria,
                                         const QString& prefixo, const std::function<void(int indice)>& cfop = {});

// Step 13 column by column (the oldest form): the first of product, CFOP, ICMS, IPI and PIS/COFINS
// that some row lacks, grouping rows included; the texts without prefix.
std::optional<QString> campoParaFaltandoPorColuna(const std::vector<LinhaConferencia>& linhas);

// Step 17: the titles' values against the document total (its text with a point), both rounded
// to `casas` decimals with halves to even. A value that is no number raises the number reader's error.
bool titulosConferemComTotal(const QStringList& valores, const QString& valorTotal, int casas = 2);

// An amount of the document "read as a number": empty is 0, the point (or a comma) the decimal
// separator; any other text raises the conversion error.
double valorDocumento(const QString& texto);
// The same without the empty-text rule (a services category's service value).
double valorDocumentoObrigatorio(const QString& texto);

// The merge of the item rows (sorted on material and grouping mark) into one entry item per
// material and remittance note. The rows are the item dataset's fields by name; the merged rows
// carry the same names. Refuses an item without quantity outside return and complement categories.
struct OpcoesMescla {
    bool verificaQuantidade = true;  // neither a return nor a complement category
    bool impostoAutomatico = false;  // the rule ids and the ST format of the last row
    bool notaRemessa = false;        // the category posts returns of remittances
    bool cte = false;                // a CT-e: the first row's rates
    bool agrupamento = true;         // the grouping mark consulted (else every row is a plain one)
    bool grupoPorRemessa = true;     // the group key takes the remittance note
    bool quantidadeVaziaSempre = false; // an empty quantity refused even where the check is off
    bool impostosCalculados = true;  // empty PIS/COFINS values computed, the withheld-ST format written
};
// The quantity refusal of the merge (its text textoItemSemQuantidade()).
struct ItemSemQuantidade : platform::Error {
    using platform::Error::Error;
};
std::vector<QVariantMap> mesclaItens(const std::vector<QVariantMap>& linhas, const OpcoesMescla& opcoes);
// The text of the quantity refusal.
QString textoItemSemQuantidade();

// The four remembered mappings of a grid row (none for a grouping row): table, De and Para codes,
// with the defaults and padding of the save; PIS/COFINS only with a De code.
struct Mapeamento {
    enum class Tabela { Cfop, Icms, Ipi, PisCofins } tabela;
    QString de, para;
};
std::vector<Mapeamento> mapeamentosDaLinha(bool agrupar, const QString& cfopDe, const QString& cfopPara, const QString& icmsDe,
                                           const QString& icmsPara, const QString& ipiDe, const QString& ipiPara,
                                           const QString& cofinsDe, const QString& cofinsPara);

// The note's header row as the save writes it (Q_InsereNotaEntrada): the document's header and
// what the form and the checks decided. The utility-bill columns take the company's materials
// parameters only for the models "06", "28" and "29"; an IBGE code naming no city leaves its
// freight city Null; an unknown model gives the model id 0.
struct ValoresCabecalho {
    double nota = 0, fornecedor = 0, cliente = 0, empresa = 0, categoria = 0;
    bool devolucao = false, cte = false, servico = false;
    QString modalidadeFrete; // the transp group's modFrete
    QDate emissao, entrada;
    QString usuario, uf, chave;
    QVariant tipoLigacao, grupoTensao;                          // the company's materials parameters
    QVariant contrato, vencimentoParcela, modalidadeTransporte; // Null: not written
    bool totaisPelaCategoria = true; // the services category zeroes the product total (else the document kind decides)
    bool cidadesFrete = true;
};
void insereCabecalhoNota(platform::Connection& banco, const CabecalhoDocumento& c, const ValoresCabecalho& v);

// The text telling that this import already stored the note (its key).
QString textoNotaJaGravada(double nota);

// Whether a grouping mark's text is set ("T", "t", "Y" or "y" first).
bool marcaAgrupar(const QString& texto);
// The digits of a text, in order.
QString soDigitos(const QString& texto);

} // namespace tulva::entry_notes::xml_import
