#pragma once

#include "frame/Recusa.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::entry_notes::detail {

// The close and reopen command (`b_conferir_notaClick`) as rules over the note: every refusal
// a function of what the command read, so that the window checks them all before its one unit
// writes anything (the manifest, the regeneration, the lot marks, the validation or the
// reopening's statements and the save).

// The command's caption decides the action: "&Fechar Nota" closes, any other caption reopens.
enum class AcaoConferir { Fechar, Reabrir };
AcaoConferir AcaoDaLegenda(const QString& legenda);
inline const QString kLegendaFechar = QStringLiteral("&Fechar Nota");
inline const QString kLegendaReabrir = QStringLiteral("&Reabrir Nota");
// The word the inventory's message names the action with.
QString NomeAcao(AcaoConferir acao);

// The part of the text after its last "|"; a text without "|" whole.
QString UltimoTrechoRetorno(const QString& texto);

// What the refusals before the pending edits' save read (steps 2 to 8 of the command).
struct LeiturasAntesGravacao {
    AcaoConferir acao = AcaoConferir::Fechar;
    bool importacao = false;      // an XML import drives the command (NotaGeradaPorXML)
    QString notaEntrada;          // NOTA_ENTRADA as text
    QString chaveAcesso;          // CHAVE_ACESSO_NFE
    bool consultouSefaz = false;  // the key's situation was asked (ConsultaSefaz)
    QString retornoSefaz;         // its answer
    bool divergenciaRecepcao = false; // a reception divergence above the manual adjustment
    bool importadaApi = false;    // IMPORTACAO_TELVARRO_API not null
    bool regraFinanceiraFalta = false; // bulletins, the refund-rule group shown, no rule chosen
    bool dataEmissaoVazia = false;
};

// Whether the key's SEFAZ situation is asked: closing, the setting valida_situacao_ne_fechamento
// 1, the species "NFE" in any case and a key.
bool ConsultaSituacaoSefaz(AcaoConferir acao, int validaSituacao, const QString& especie, const QString& chave);
// Whether the answer authorises the key (it holds "AUTORIZADA").
bool SefazAutoriza(const QString& retorno);
// Whether the reception divergence is looked for: closing, the bulletins' group shown, the
// bulletin's GERA_RECEPCAO_FISICA 0, its reason's QUEBRA_PESO 1 and LIMITE_QUEBRA_PESO above 0.
bool ProcuraDivergenciaRecepcao(AcaoConferir acao, bool grupoBoletimVisivel, int geraRecepcaoFisica, int quebraPeso,
                                double limiteQuebraPeso);

struct DecisaoAntesGravacao {
    std::optional<frame::Recusa> recusa;
    bool erroImportacao = false;       // the refusal is raised as an error to the import
    bool encontrouDivergencia = false; // an import goes on with the reception divergence marked
};
DecisaoAntesGravacao DecideAntesGravacao(const LeiturasAntesGravacao& l);

// What the refusals after the pending edits' save read (steps 11 to 16.7).
struct LeiturasDepoisGravacao {
    AcaoConferir acao = AcaoConferir::Fechar;
    QString origem;                  // ORIGEM
    QString situacao;                // SITUACAO
    bool possuiDevolucao = false;    // a return note is linked (its first row)
    QString situacaoDevolucao;       // that return note's NF-e situation
    QVariant inventario;             // the first finalized inventory for the action; null: none
    QString mensagemApuracao;        // reopening: the closed assessments' message; empty: none
    bool titulosRecusam = false;     // reopening: the title approvals refuse (RecusaAprovacaoTitulos)
};
struct DecisaoDepoisGravacao {
    std::optional<frame::Recusa> recusa;
    bool zeraImportada = false; // the return note's NF-e is cancelled: IMPORTADA 0
};
DecisaoDepoisGravacao DecideDepoisGravacao(const LeiturasDepoisGravacao& l);

// "Atenção! Não é possível <acao> a Nota pois existe o Inventário <id> finalizado com data
// posterior a data de Entrada da Nota."
QString MensagemInventario(AcaoConferir acao, const QVariant& inventario);

// The reopening's title approvals (aprovacao_pagamento 1 and origin "M", "D" or "R" only).
struct AprovacaoTitulos {
    int aprovaTituloFechamento = 0; // APROVA_TITULO_FECHAMENTO_NOTA
    int permiteAprovacaoCriador = 0; // PERMITE_APROVACAO_CRIADOR
    bool possuiTitulos = false;
    bool necessitaAprovacao = false; // a title's species needs approval
    bool aprovados = false;          // a title is approved ("V" or "A")
    bool hierarquiaUsuario = false;  // the connected user approves ("V" or "A") one title's type
};
bool TitulosAprovacaoAplica(int aprovacaoPagamento, const QString& origem);
bool RecusaAprovacaoTitulos(const AprovacaoTitulos& a);
inline const QString kRecusaTitulosAprovados = QStringLiteral(
    "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento da aprovação "
    "para depois reabrir a nota!");

// The note changed by another session since this window read it: the close refuses rather than
// write over it.
inline const QString kRecusaNotaAlterada = QStringLiteral(
    "A Nota de Entrada foi alterada por outro usuário desde que foi aberta. Por favor, feche e abra a nota novamente!");

// Whether a manifest answer stored in the history confirms the operation ("1" as the system
// sends it, "CO" as the history also records it).
bool ManifestoConfirmado(const QString& evento);

} // namespace tulva::entry_notes::detail
