#pragma once

#include "fiscal_docs/console/TNFe.h"
#include "fiscal_docs/text/BlocosTx2.h"
#include "platform/Connection.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace tulva::fiscal_docs::text {

// The MDF-e texts of one send: every group query runs once for all the batch's manifests, then
// gerarTX2MDFe writes each manifest: the envelope ("incluirenviMDFe", the batch number,
// "versao=3.00", the header's fields, "salvarenviMDFe") and its groups in order: infMunCarrega,
// infPercurso, infMunDescarga (holding infCTe, infCT, infNFe, infNF), lacres, Rodo, INFCIOT,
// condutor, veicReboque, disp, INFCONTRATANTE, seg (holding NAVER), infPag, Comp, infPrazo.
// The technical notes 2021.001, 2021.002 and 2022.001 are judged per manifest (its company and
// model, "58" by default, at the environment letter of rotuloAmbiente, "P" when empty).
class TextoMDFe {
public:
    TextoMDFe(platform::Connection& banco, const std::vector<qint64>& manifestos, qint64 lote,
              const QString& rotuloAmbiente = {});
    ~TextoMDFe();

    // Builds the manifest's text into mdfe.MDFe (a new list) and sets mdfe.chave_acesso; a blank
    // key raises "Atenção! A Chave de acesso não foi gerada corretamente!". With the company's
    // envia_hash_resp_tecnico at 1 the header carries idCSRT and the hash of the manifest's own
    // key (text::HashCSRT), the hash's line left out when the company has no CSRT.
    void gerarTX2MDFe(console::TMDFe& mdfe) const;

    // The block table (for tests that read it).
    static const std::vector<Bloco>& Blocos();

private:
    struct Manifesto {
        QString chave;
        QString hash;
    };
    platform::Connection& banco_;
    std::unique_ptr<LoteTx2> lote_;
    QHash<qint64, Manifesto> manifestos_;
};

// Stores the manifest's text in MDFE.ARQUIVO_TX2 (one committed unit); a failure is ignored.
void gravarTX2MDFe(platform::Connection& banco, const console::TMDFe& mdfe);

} // namespace tulva::fiscal_docs::text
