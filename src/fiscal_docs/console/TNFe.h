#pragma once

#include <QString>
#include <QStringList>

namespace tulva::fiscal_docs::console {

// One NF-e as the console returns it from gerenciarNFe and the text builders work on it: the
// note's id, its text lines (filled by the text builder, consumed by its caller), key, mode and
// situation.
struct TNFe {
    qint32 id_nota = 0;
    QStringList NFe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

// One manifest of the MDF-e tab's selection (key 1), as the lifecycle and the e-mail re-send read it.
struct ManifestoSelecionado {
    qint64 id = 0;
    QString numero;   // NUMERO_MDFE
    QString situacao; // its situation letter
    int formaEmissao = 1;
    QString chave;
    qint64 romaneio = 0;
};

// One MDF-e during a send: the manifest's id, its text lines (filled by the text builder), key,
// mode text ("NORMAL" or "CONTINGENCIA"), situation and the server's whole answer.
struct TMDFe {
    qint64 id_mdfe = 0;
    QStringList MDFe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
    QString retorno_completo;
};

// How a point-of-sale receipt is sent: as NFC-e, as NF-e through the receipt path, or as CF-e SAT.
enum class TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };

// One point-of-sale receipt as its text builder works on it: the receipt's key, its text lines,
// access key, situation and how it is sent.
struct TNFCe {
    double id_NFCe = 0;
    QStringList NFCe;
    QString chave_acesso;
    QString situacao;
    QString descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = TTipoEnvioNFCe::teNFCE;
};

} // namespace tulva::fiscal_docs::console
