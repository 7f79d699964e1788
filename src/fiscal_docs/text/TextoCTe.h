#pragma once

#include "fiscal_docs/text/BlocosTx2.h"
#include "fiscal_docs/text/RegrasTextoCTe.h"
#include "platform/Connection.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tulva::fiscal_docs::text {

// The working record of one CT-e: its text (filled by TextoCTe::gerarTX2CTe) and what the send
// reads back of it.
struct TCTe {
    qint64 id_cte = 0;
    QStringList CTe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

// Takes the next CT-e batch number (tulva_fis.sq_cte_numero_lote). When the company's layout
// (versao_cte_modal, trimmed) is not "4.00" it also writes the batch header: "incluirenviCTe",
// "idLote=" + the number, "versao=" + the layout as stored, "salvarenviCTe"; the caller adds
// kFormatoTx2 next.
qint64 GerarCTeNumeroLote(QStringList& lista, platform::Connection& banco, qint64 codigoEmpresa);

// The CT-e's document text, read for a list of CT-e at once: the main block (its layout, 2.00,
// 3.00 or 4.00, chosen by each CT-e's own VERSAO_MODAL) and its groups in their order, each an
// "incluir" + group ... "salvar" + group block, then the e-mail line.
class TextoCTe {
public:
    // Reads every CT-e's blocks and e-mail recipients; a database error passes on.
    TextoCTe(platform::Connection& banco, const std::vector<qint64>& ctes);
    ~TextoCTe();

    // Fills cte.CTe and cte.chave_acesso, and stores the text in ARQUIVO_TX2 (a failed store is
    // ignored: the text is sent all the same). A CT-e without access key (or not among the list
    // read) raises "Atenção! A Chave de acesso não foi gerada corretamente!". The lines of the
    // e-mail recipients without address are added to avisos, to be logged in red.
    void gerarTX2CTe(TCTe& cte, QStringList* avisos = nullptr) const;

    // The block table of the text, in its order (for a reader of the text's shape).
    static const std::vector<Bloco>& Blocos();

private:
    platform::Connection& banco_;
    std::unique_ptr<LoteTx2> lote_;
    platform::Result principal_; // key and the hash's company, one row a CT-e
    platform::Result emails_;
};

// A CT-e to check before its send, with the label that names it in every message.
struct CTeAChecar {
    qint64 id = 0;
    QString rotulo;
};

// The pre-send checks of a list of CT-e as ChecaTagsCTe makes them, their vehicle rows and main
// rows read in one query for the whole list; one result a CT-e, in the list's order (a CT-e not
// found has neither rows nor vehicles).
std::vector<ChecagemCTe> validarTagsCTe(platform::Connection& banco, const std::vector<CTeAChecar>& ctes);

// The same for one CT-e.
ChecagemCTe validarTagsCTe(platform::Connection& banco, const QString& rotulo, qint64 idCte);

} // namespace tulva::fiscal_docs::text
