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

} // namespace tulva::fiscal_docs::console
