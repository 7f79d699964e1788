#pragma once

// The header's links besides the participant: the requester, the closing of purchase commission
// or purchase freight of the supplier's entity, and the physical reception. The statements bind
// every value; the window applies them (VinculosCabecalhoDetalhe.cpp).

#include <QString>

namespace tulva::entry_notes::detail {

// The closing's kind: "CG" purchase commission, "FG" purchase freight.
QString TipoFechamento(bool comissao);

// The closings the lookup offers: of the entity of the note's supplier (:codigo_fornecedor), of
// the kind (:tipo), of a species that makes no title and without a payable title, created on or
// after the day the closing process starts (the setting truncated to its day), from a commission
// history or of origin 'E', and tied to no other note (:sequencial_nota_entrada). Result column 4.
QString SqlFechamentosOfertados();
// The typed closing (:id) under the same rules but the supplier's, the start compared with the
// setting as stored, with the code of a supplier of the closing's entity (codigo_fornecedor).
QString SqlFechamentoDigitado();
// The refusal of a typed closing not found, composed for a commission or a freight closing.
QString MensagemFechamentoNaoLocalizado(bool comissao);

// The receptions the lookup offers: of the note's company (:codigo_empresa) and supplier's entity
// (:codigo_fornecedor), announced with no note number and series an entry note has, and linked to
// no entry note. Result column 1.
QString SqlRecepcoesOfertadas();
// The typed reception (:id_recepcao_produto) of the company and the entity, with no entry note of
// its number and series; with `semNotaVinculada`, also linked to no entry note (a new note, or a
// reception changed from the one stored).
QString SqlRecepcaoDigitada(bool semNotaVinculada);

// The requester (:codigo_funcionario): the employee's name and entity.
QString SqlSolicitante();

extern const QString kMsgSolicitanteInativo;
extern const QString kMsgInformeFornecedor;
extern const QString kMsgFornecedorDiferenteFechamento;
extern const QString kMsgRecepcaoNaoInformada;

} // namespace tulva::entry_notes::detail
