void main() { fragment = Finish(Picture()); }
