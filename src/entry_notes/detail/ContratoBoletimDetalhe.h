#pragma once

// The header's expense-contract instalment, sales-commission closing and return bulletins as
// rules over data, with the statements the window runs: the contract's covered and remaining
// amounts, the instalment's due date against the entry, a bulletin's value from its items.

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace tulva::entry_notes::detail {

// One payable title of an expense contract as the note sees it: settled (DATA_BAIXA) or the
// instalment of another entry note, else still to be settled.
struct TituloContrato {
    double valor = 0;
    bool baixado = false;
    bool parcelaDeOutraNota = false;
};
struct ValoresContrato {
    double coberto = 0;  // settled or taken by another note
    double pendente = 0; // what the note may still settle (its own instalment counts here)
};
ValoresContrato ValoresDoContrato(const std::vector<TituloContrato>& titulos);

// The instalment's due date left: refused when it falls before the entry date (the same day is
// accepted); an empty due date reads as the zero date and is refused too, an empty entry date
// refuses nothing.
bool VencimentoParcelaRecusado(const QDate& vencimento, const QDate& entrada);

// One item of a return bulletin: what it returns of a product at a unit price, by the outgoing
// note, order and client it came in. A "KG" item (or one without unit) is priced by weight,
// any other by quantity.
struct ItemBoletim {
    QVariant notaSaida;
    double pedido = 0, cliente = 0, produto = 0;
    double valorUnitario = 0, peso = 0, quantidade = 0;
    QString unidade;
};
// The bulletin's value: each product and price's amount rounded to the cent, summed per
// outgoing note, order and client; the first of those sums (in the items' order) is the value.
double ValorBoletim(const std::vector<ItemBoletim>& itens);

// The statements (every value bound).
QString SqlContratosOfertados();    // :codigo_fornecedor, :sequencial_nota_entrada
QString SqlTitulosDoContrato();     // :id_contrato, :sequencial_nota_entrada
QString SqlParcelasOfertadas();     // :id_contrato, :sequencial_nota_entrada
QString SqlParcelaDaNota();         // :sequencial_titulo_pagar, :id_contrato, :numero_titulo, :sequencial_nota_entrada
QString SqlFechamentosComissao();   // :codigo_fornecedor, :sequencial_nota_entrada
QString SqlFechamentoComissao();    // :id, :sequencial_nota_entrada
QString SqlBoletinsOfertados();     // :codigo_empresa, :codigo_cliente, :cgc_cliente
QString SqlItensBoletim();          // :id_boletim

inline const QString kMsgInformeFornecedorContrato = QStringLiteral("É necessário informar o fornecedor!");
inline const QString kMsgContratoOutroFornecedor = QStringLiteral("Contrato não pertence ao fornecedor da nota!");
inline const QString kMsgContratoAntesDaParcela = QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!");
inline const QString kMsgInformeContrato = QStringLiteral("É necessário informar o contrato!");
inline const QString kMsgVencimentoParcela = QStringLiteral(
    "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!");
inline const QString kMsgComissaoInvalida = QStringLiteral("Comissão de Fechamento inválida ou não foi fechada a comissão!");
inline const QString kMsgComissaoOutroFornecedor =
    QStringLiteral("Fornecedor informado na nota diferente do representante informado no fechamento da comissão!");
inline const QString kMsgBoletimSemItens =
    QStringLiteral("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ");
inline const QString kMsgProblemaAdicionarBoletim = QStringLiteral("Problemas ao adicionar o B.O.! ");
inline const QString kMsgProblemaExcluirBoletim = QStringLiteral("Problemas ao excluir o B.O.! ");

} // namespace tulva::entry_notes::detail
