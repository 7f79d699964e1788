#pragma once

// The modality window's own rules as data to data: the PIX key's typing and checks, Banrisul's save
// refusals, and the show step's writes (the supplier register's defaults of a new row, the bank
// fields a PIX row loses).

#include "payables/modality/DespachoModalidade.h"

#include <QChar>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace tulva::payables::modality {

// TIPO_CHAVE codes of the PIX key group, in its order.
inline const char* const kChaveTelefone = "01";
inline const char* const kChaveEmail = "02";
inline const char* const kChaveCpfCnpj = "03";
inline const char* const kChaveAleatoria = "04";
inline const char* const kChaveDadosBancarios = "05"; // Banrisul only

// A key typed into the PIX key memo: for a telephone or CPF/CNPJ key only digits and Backspace are
// taken.
bool AceitaTeclaChave(const QString& tipoChave, QChar tecla, bool retrocesso);
// The memo's text before the key lands: a telephone key holding exactly one digit becomes "+55"
// and that digit (the caret then goes to the end); nullopt leaves the text as it is.
std::optional<QString> PrefixoTelefone(const QString& tipoChave, const QString& texto);
// Leaving the memo: the refusal's message (the focus stays), or empty, the key then in upper case.
QString RecusaChavePix(const QString& tipoChave, const QString& chave);

// The PIX key members: the pages whose key-type group and key memo (NomeElemento's GrupoTipoChave
// and MemoChave) take the handlers above. A type change sets the memo's length (TamanhoChavePix);
// Itaú's also empties the key, Banrisul's then sets its account edits by the type.
struct MembroChavePix {
    Pagina pagina;
    bool tipoLimpaChave = false;
    bool tipoDecideConta = false;
};
extern const std::vector<MembroChavePix> kMembrosChavePix;

// "&Atualizar Fornecedor": the question (its carriage return kept), the failure warning, the
// account update's report.
extern const QString kPerguntaAtualizaFornecedor;
extern const QString kFalhaAtualizaFornecedor;
extern const QString kDadosAtualizados;
// A PIX row (45 or 47) of 341, 237, 41 or 637 updates the supplier's key type and key; every other
// row its bank account.
bool AtualizaChavePixFornecedor(int bancoPagador, const QString& modalidade);
// The account update's agency and account: present and digits only (stored as typed).
bool ContaFornecedorValida(const QString& agencia, const QString& conta);

// A reader packet's target: the component name of the code edit that receives the trimmed packet
// for the paying bank (237 by its layout) and the modality: "11" on a page with a utility and tax
// bill sub-page goes to that sub-page's barcode edit, every other row to its page's own code edit;
// empty for a bank without a page (kAvisoLeitorSemBanco).
QString EditDoLeitor(int bancoModalidade, const QString& leiautePagfor, const QString& modalidade);
// The text of a light's label (kLuzesLeitor) when the reader's port opens or closes.
QString TextoLuzLeitor(bool aberto);
extern const QString kAvisoLeitorSemBanco; // "Atenção!\r\nInforme o Banco da Modalidade para Ler o Codbar!"

// Banrisul's save: the message that stops it, or empty (the base save goes on). The title of the
// refusal's box is kTituloOpcaoIndisponivel.
inline const char* const kTituloOpcaoIndisponivel = ".:: Opção Não Disponível ::.";
// The PIX channel with another modality: "Atenção: Somente é permitido PIX para Forma de Lançamento = ..."
extern const QString kSomentePixBanrisul;

// Banrisul's clearing channel clicked (on its own page or on Safra's, which shares the handling and
// reads Banrisul's group): the PIX controls enabled exactly for "PIX" (third item) while Banrisul's
// group is enabled, a non-PIX modality's key and key type cleared on an edited row, and "PIX" with
// another modality refused (kSomentePixBanrisul, titled kTituloOpcaoIndisponivel).
struct DecisaoCompensacaoBanrisul {
    std::optional<bool> pixHabilitado;
    std::vector<std::pair<QString, QVariant>> escritas;
    bool recusa = false;
};
DecisaoCompensacaoBanrisul ClicaCompensacaoBanrisul(bool grupoHabilitado, int itemBanrisul, const QString& modalidade, bool edicao);

QString RecusaGravaBanrisul(const QString& codigoCompensacao, const QString& modalidade, const QString& tipoChave,
                            const QString& chavePix);

// The supplier register's bank columns read for a new row's defaults (TULVA_MAT.FORNECEDOR), with
// the row column each fills.
struct PadraoFornecedor {
    const char* colunaLinha;
    const char* colunaFornecedor;
};
extern const std::vector<PadraoFornecedor> kPadroesFornecedor;
// The writes of a new row's supplier defaults: each empty field of the row that the register
// holds, as text (Null becomes empty, which writes nothing).
std::vector<Escrita> PadroesFornecedor(const QVariantMap& linha, const QVariantMap& fornecedor);

// A PIX row's bank fields cleared on show: "45" (transfer) in any state, also PIX_QRCODE; "47" (QR
// code) only for an altered row, also TIPO_CHAVE and CHAVE_PIX.
std::vector<Escrita> LimpezaPix(const QString& modalidade, bool novaLinha);

} // namespace tulva::payables::modality
