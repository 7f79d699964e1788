#pragma once

// The collection component's account object, return side: accounts with UTILIZA_COBREBEMX read
// their return files through it. The outside component is not available here; this object offers
// the members the import uses, and reads the files with the layouts of this library (the FEBRABAN
// 240 importer's segment reading, and the read positions of the boleto engine's bank readers).
#include "platform/Currency.h"

#include <QString>

#include <vector>

namespace tulva::cob::retorno {

// A reason the bank gives for an occurrence: its code as the bank wrote it.
struct MotivoOcorrencia {
    QString Descricao;
};

// One occurrence of the file as the component reports it. The texts are the file's (the
// company's reference, the account and the bank's numbers untrimmed inside, the bank's own
// occurrence code); dates are texts in the form dd/MM/yyyy, empty when the file has none.
struct OcorrenciaCobranca {
    QString NumeroControle;
    QString ContaCorrente;
    QString NossoNumero;
    QString CodigoOcorrencia;
    QString DataOcorrencia;
    platform::Currency ValorTaxaCobranca;
    platform::Currency ValorOutrasDespesas;
    platform::Currency ValorPago;
    QString DataCredito;
    bool Pagamento = false; // the occurrence is one of the layout's liquidations
    std::vector<MotivoOcorrencia> MotivosOcorrencia;
};

class ListaOcorrencias {
public:
    void Clear() { itens_.clear(); }
    int Count() const { return int(itens_.size()); }
    const OcorrenciaCobranca& operator[](int indice) const { return itens_.at(size_t(indice)); }
    void Add(OcorrenciaCobranca ocorrencia) { itens_.push_back(std::move(ocorrencia)); }

private:
    std::vector<OcorrenciaCobranca> itens_;
};

// The file to load: its folder, its name, and the layout: "FEBRABAN240" (any bank),
// "SIGCB240" (bank 104) or "CNAB400" (banks 341, 653 and 104).
struct ArquivoRetornoCobreBemX {
    QString Diretorio;
    QString Arquivo;
    QString Layout;
};

// Made ready for one account: the bank whose files it reads.
class ContaCorrenteCobreBemX {
public:
    explicit ContaCorrenteCobreBemX(int codigoBanco) : codigoBanco_(codigoBanco) {}

    ArquivoRetornoCobreBemX ArquivoRetorno;
    ListaOcorrencias OcorrenciasCobranca;

    // Loads the file's occurrences into OcorrenciasCobranca, in the file's order, or none: a
    // layout it does not read for the bank, a file it cannot open, a file of another bank or
    // kind, or any record it cannot read (every one named by its line) raises a platform::Error
    // and leaves the list as it was.
    void CarregaArquivosRetorno();

private:
    int codigoBanco_;
};

} // namespace tulva::cob::retorno
