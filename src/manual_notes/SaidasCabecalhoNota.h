#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace tulva::manual_notes {

// What leaving a field of the header does: the columns it sets, at most one message, the control
// it sends the user to, and whether the exit is refused (the focus stays, the row keeps the value).
struct SaidaCampo {
    enum class Tipo { Nenhuma, Erro, Aviso, Informacao };
    std::vector<std::pair<QString, QVariant>> valores;
    Tipo tipo = Tipo::Nenhuma;
    QString mensagem;
    QString foco;      // "especie_referenciada", "serie_referenciada", "numero_referenciada", "pesagem", "pedido", ...
    bool recusa = false;
    bool abrePesquisa = false; // the field's lookup is opened after the message
};

// The rural property's field and button by the invoicing method and the company's line of
// business: METODO_A by a relation of entity type 9, "FRIG"/"SOAP" by type 5, "AGRI" always, any
// other company hides them.
enum class AcessoPropriedade { Habilita, Desabilita, Esconde };
AcessoPropriedade RegraPropriedade(const QString& calculoFaturamento, const QString& ramo, bool relacaoTipo5,
                                   bool relacaoTipo9);

// The customer read for its exit.
struct ClienteLido {
    QString razaoSocial, uf;
    bool entidadeAtiva = false;
};
// No customer: refused without a message; an inactive entity: refused with its error.
SaidaCampo SaidaCliente(bool informado, const std::optional<ClienteLido>& cliente);

// A weighing read for its exit.
struct PesagemLida {
    QVariant pesoLiquido, pesoBruto, placa, ufPlaca;
    bool cancelada = false;
};
// Only a weighing other than the one the field had on entering is read: cancelled, its id and
// plate are cleared; unknown, the id stays; both with their error and the field focused.
SaidaCampo SaidaPesagem(const QVariant& anterior, const QVariant& id, bool somenteLeitura, const std::optional<PesagemLida>& pesagem);
// Whether the exit reads the weighing at all.
bool PesagemARecarregar(const QVariant& anterior, const QVariant& id, bool somenteLeitura);

// A referenced note found by its number, species and series.
struct NotaReferenciadaLida {
    QVariant especie, serie, numero, idNotaFiscal, dataEmissao;
};
// Blank number: the reference cleared. Species or series blank: refused with its message. Not
// found: informed, not refused.
SaidaCampo SaidaNotaReferenciada(const QString& numero, const QString& especie, const QString& serie,
                                 const std::optional<NotaReferenciadaLida>& nota);

// The referenced coupon's exit, for a typed number other than blank and "0": without the
// equipment or the coupon date only informed; the coupons the number finds (each the note it was
// issued for): none clears the number and informs, one fills the referenced note, more clear the
// number, inform how many and open the coupon lookup.
SaidaCampo SaidaCupom(const QString& numero, bool temEquipamento, bool temData, const std::vector<NotaReferenciadaLida>& achados);

// The ECF equipment read for its exit (SEQUENCIAL_PDV, NOME_PDV of the company's point of sale):
// a blank code clears both; an unknown one clears them and is refused with its warning.
struct PdvLido {
    QVariant sequencialPdv, nome;
};
SaidaCampo SaidaEquipamentoEcf(const QString& codigo, const std::optional<PdvLido>& pdv);

// The order read for its exit; none: "Pedido inexistente!", the order focused, the value kept.
struct PedidoLido {
    QVariant sequencialPedido, sequencialRomaneio, dataEmissao;
};
SaidaCampo SaidaPedido(const std::optional<PedidoLido>& pedido);

// The carrier read for its exit: its name, and an entity (Null as 0) that must be active.
SaidaCampo SaidaTransportadora(const QVariant& transportadora, const QVariant& razaoSocial, bool entidadeAtiva);

// ProximaNotaManual: the species and series the note had when shown give back its number;
// others take the next number of the company's species and series (already past the six-zero
// rule). Nothing without the parameters' numbering.
std::optional<QVariant> NumeroPorEspecieSerie(bool controlaNumeracao, const QString& especie, const QString& serie,
                                              const QString& especieInicial, const QString& serieInicial,
                                              double notaInicial, qint64 proximo);

// The category's exit on a referenced-note category: the note's own species and series where the
// reference has none, purpose "2" for "1" or none.
std::vector<std::pair<QString, QVariant>> ReferenciaDaCategoria(const QVariant& especieReferenciada,
                                                                const QVariant& serieReferenciada,
                                                                const QVariant& especie, const QVariant& serie,
                                                                const QVariant& finalidade);

} // namespace tulva::manual_notes
