#pragma once

#include <QString>

namespace tulva::manual_notes {

// The order category's flags that shape the header (TULVA_VEN.CATEGORIA_PEDIDO).
struct FlagsCategoria {
    int notaComplemento = 0;          // NOTA_COMPLEMENTO
    int cupomFiscalReferenciado = 0;  // CUPOM_FISCAL_REFERENCIADO
    int informarRefNfe = 0;           // INFORMAR_REF_NFE
    int notaServicoEletronica = 0;    // NOTA_SERVICO_ELETRONICA
};

// What AplicaCategoria does with them: the referenced-note panel, the ECF-coupon panel (never
// both: a complement note wins), the referenced-documents page, the service-activity panel
// (shown for a service category, never hidden here), the window's height, and whether the five
// coupon columns are cleared while the row is edited.
struct PaineisCategoria {
    bool notaReferencia = false;
    bool cupomFiscal = false;
    bool documentosReferenciados = false;
    bool mostraAtividade = false;
    int altura = 660;
    bool limpaCupom = false;
};
PaineisCategoria AplicaCategoriaRegra(const FlagsCategoria& f);

// What the header's show reads for its controls.
struct EntradaApresentacao {
    int controlaNumeracao = 0;         // PARAMETROS.CONTROLA_NUMERACAO_NOTA
    int utilizaNfe = 0, tipoAmbiente = 0;
    int utilizaSeloFiscal = 0;
    int visualizaNumeroComplemento = 0; // the setting
    QString calculoFaturamento;         // the setting, as stored
    int exibirPedido = -1;              // EXIBIR_PEDIDO_NOTA_AVULSA, -1 when Null
    bool inserindo = false;
    QString situacao;                   // SITUACAO
    QString situacaoNota;               // SITUACAO_NOTA
    bool foraSistema = false;           // the category's NFE_TRANSMITIDA_FORA_SISTEMA = 1
};

// The show's rules on the controls: the number, species, series and key read-only (numbered by
// the parameters, or an NF-e company in production), the fiscal seal, the complement number, the
// paper-note box (METODO_A only), the order controls (1 shown, 0 hidden, any other value as the
// form has them), the METODO_E observation of a new note, the close and cancel buttons and
// whether the note can be changed at all (not once it is closed, issued, cancelled or denied).
struct ApresentacaoCabecalho {
    bool numeracaoBloqueada = false;
    bool seloVisivel = false;
    bool complementoVisivel = false;
    bool notaImpressaVisivel = false;
    int pedidoVisivel = -1; // 1, 0, -1 as it is
    QString observacaoAdicional; // set on a new note, empty for none
    bool fecharHabilitado = false;
    bool cancelaHabilitado = false;
    bool cancelaVisivel = false;
    bool ativa = true;
};
ApresentacaoCabecalho ApresentaCabecalho(const EntradaApresentacao& e);

// The situation a note takes when it is closed for emission: with divergences SITUACAO stays and
// the list's situation is "D"; without, "G", or "I" for a category transmitted outside the system.
struct Fechamento {
    bool divergente = false;
    QString situacao;     // stored, empty: unchanged
    QString situacaoNota;
};
Fechamento SituacaoAoFechar(int divergencias, bool foraSistema);

// The captions of the closing button, its hint and menu item while the note is open (true) or
// closed (false).
struct LegendasFechamento {
    QString botao, dica, menu;
};
LegendasFechamento LegendasAtivaDesativa(bool ativa);

} // namespace tulva::manual_notes
